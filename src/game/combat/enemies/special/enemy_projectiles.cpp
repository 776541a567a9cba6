/*
 * Moves enemy shots and looks for victims with rays as long as a step. The lobbed arrow is tested
 * whenever `FlyTo` carries it to a new point, the fan moves all its arrows in one coroutine, and
 * the ball flies through `FlyStraight` and supplies its hit test in `Meets`. The fan and the ball
 * end at once in `Init` when they have no target; otherwise they detach, so that their former
 * parent no longer carries them along.
 */
#include "game/combat/enemies/special/enemy_projectiles.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/tags.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 5;

constexpr float kArrowDepth = 0.5f;
constexpr float kShortestLobSeconds = 1, kLongestLobSeconds = 2;

// Hits the first of the player's side along a ray, and says whether there was one.
bool StrikeAlong(const SkillBase& skill, Vec3 from, Vec3 step) {
    static const Layers kVictims = Layers::Named("Player") | Layers::Named("Helper");
    const std::optional<RayHit> hit = Raycast(from, step, step.Length(), kVictims);
    // The strike is dealt as part of this test, so it is no mere query. A ray that meets a
    // collider still counts as a miss when `Hit` returns false.
    return hit && Strike{skill.origin, from, skill.damage, skill.skillScriptable}.Hit(PlayerOrHelperOf(*hit->collider));
}

bool MeetsGround(Vec3 from, Vec3 step) {
    static const Layers kGround = Layers::Named("Ground");
    const std::optional<RayHit> hit = Raycast(from, step, step.Length(), kGround);
    return hit && hit->collider->HasTag(Tag::Ground);
}

}  // namespace

REGISTER_COMPONENT(BalisticArrowSkill);
REGISTER_COMPONENT(FairyArcherArrowSkill);
REGISTER_COMPONENT(MindFlayerBall);

void BalisticArrowSkill::StartSkill(Vec3 aimPoint) {
    targetPos = aimPoint;
    SkillBase::StartSkill(aimPoint);
}

Sequence BalisticArrowSkill::AttackCoroutine() {
    // Taken before `targetPos` is scattered and lowered, so neither change reaches this point.
    const Vec3 halfway = Halfway();
    targetPos += ArrowScatter();
    const Vec3 middle = halfway + ArrowLift();
    targetPos.y -= kArrowDepth;
    return Fly(middle, Random.Range(kShortestLobSeconds, kLongestLobSeconds));
}

bool BalisticArrowSkill::FlyTo(Vec3 point) {
    const bool hasHit = StrikeAlong(*this, Position(), point - Position());
    hasHit ? EndSkill() : FaceAndMoveTo(point);
    return !hasHit;
}

void FairyArcherArrowSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, speed, arrows, hitParticle);
    // `AttackCoroutine` uses one index for both lists, and a shorter `hitParticle` would be read
    // past its end.
    if (arrows.size() != hitParticle.size()) fields.Fail("each arrow needs one hit effect");
}

void FairyArcherArrowSkill::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage,
                                 CharacterBase* target) {
    SkillBase::Init(origin, skillScriptable, damage, target);
    if (!target) return EndSkill();
    GetObject().Detach();
}

Sequence FairyArcherArrowSkill::AttackCoroutine() {
    co_await NextPhysicsStep();
    // Losing every arrow does not cut this short: the inner loop then has nothing to do until the
    // five seconds are up.
    for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::Delta()) {
        // Runs backwards because a hit erases entry `i` from both lists. Erasing 1 of 0 to 2 moves
        // only the arrow already handled, and 0 is still to come.
        for (int i = int(arrows.size()) - 1; i >= 0; --i) {
            Object& arrow = *arrows[i];
            const Vec3 step = -arrow.Right() * (speed * Time::Delta());
            arrow.SetPosition(arrow.Position() + step);
            if (!StrikeAlong(*this, arrow.Position(), step)) continue;
            ParticleSystem::Release(*hitParticle[i]);
            Destroy(arrow);
            arrows.erase(arrows.begin() + i);
            hitParticle.erase(hitParticle.begin() + i);
        }
        co_await NextFrame();
    }
    EndSkill();
}

void MindFlayerBall::Describe(Fields& fields) {
    StraightSkill::Describe(fields);
    BIND_FIELDS(fields, speed, particle);
}

void MindFlayerBall::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage,
                          CharacterBase* target) {
    StraightSkill::Init(origin, skillScriptable, damage, target);
    if (!target) return EndSkill();
    // Fixed here once, so the ball does not follow a target that moves on. Its unit length lets
    // `Meets` scale it by a distance.
    dir = (target->posParticle->Position() - Position()).Normalized();
    GetObject().Detach();
}

void MindFlayerBall::BeginHit() {
    ParticleSystem::Release(*particle);
    StraightSkill::BeginHit();
}

Sequence MindFlayerBall::AttackCoroutine() {
    co_await FlyStraight({.start = NextPhysicsStep(), .speed = speed, .seconds = kFlightSeconds});
    EndSkill();
}

bool MindFlayerBall::Meets(float length) {
    const Vec3 step = dir * length;
    // Characters come first: if one is struck, the ground ray is skipped, so ground within the
    // same step cannot prevent the damage.
    if (!StrikeAlong(*this, Position(), step) && !MeetsGround(Position(), step)) return false;
    ParticleSystem::Release(*particle);
    return true;
}

}  // namespace game
