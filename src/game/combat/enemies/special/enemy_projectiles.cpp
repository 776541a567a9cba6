#include "game/combat/enemies/special/enemy_projectiles.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/tags.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 5;

// A lob rises the higher, the nearer it lands.
constexpr float kNearLob = 15, kFarLob = 45;
constexpr float kHighestLift = 30, kLowestLift = 15;
constexpr int kScatter = 2;
constexpr float kArrowDepth = 0.5f;

bool MeetsGround(Vec3 from, Vec3 step) {
    static const Layers kGround = Layers::Named("Ground");
    const std::optional<RayHit> hit = Raycast(from, step, step.Length(), kGround);
    return hit && hit->collider->HasTag(Tag::Ground);
}

}  // namespace

REGISTER_COMPONENT(BalisticArrowSkill);
REGISTER_COMPONENT(FairyArcherArrowSkill);
REGISTER_COMPONENT(MindFlayerBall);

bool EnemyProjectile::StrikeAlong(Vec3 from, Vec3 step) const {
    static const Layers kVictims = Layers::Named("Player") | Layers::Named("Helper");
    const std::optional<RayHit> hit = Raycast(from, step, step.Length(), kVictims);
    return hit && Strike{origin, from, damage, skillScriptable}.Hit(PlayerOrHelperOf(*hit->collider));
}

void BalisticArrowSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, animationCurve);
}

void BalisticArrowSkill::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage,
                              CharacterBase* target) {
    SkillBase::Init(origin, skillScriptable, damage, target);
    GetObject().Detach();
}

void BalisticArrowSkill::StartSkill(Vec3 aimPoint) {
    targetPos = aimPoint;
    SkillBase::StartSkill(aimPoint);
}

Sequence BalisticArrowSkill::AttackCoroutine() {
    const Vec3 start = Position();
    Vec3 middle = (start + targetPos) / 2;
    targetPos.x += float(Random.Range(-kScatter, kScatter));
    targetPos.z += float(Random.Range(-kScatter, kScatter));
    middle.y += Lerp(kLowestLift, kHighestLift, InverseLerp(kFarLob, kNearLob, Distance(start, targetPos)));
    targetPos.y -= kArrowDepth;
    const float duration = Random.Range(1.f, 2.f);
    co_await NextPhysicsStep();

    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        const Vec3 next = Lerp(Lerp(start, middle, t), Lerp(middle, targetPos, t), animationCurve.Evaluate(t));
        if (StrikeAlong(Position(), next - Position())) co_return EndSkill();
        GetObject().LookAt(next);
        SetPosition(next);
        co_await NextFrame();
    }
}

void FairyArcherArrowSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, speed, arrows, hitParticle);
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
    for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::Delta()) {
        for (int i = int(arrows.size()) - 1; i >= 0; --i) {
            Object& arrow = *arrows[i];
            const Vec3 step = -arrow.Right() * (speed * Time::Delta());
            arrow.SetPosition(arrow.Position() + step);
            if (!StrikeAlong(arrow.Position(), step)) continue;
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
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, speed, particle);
}

void MindFlayerBall::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage,
                          CharacterBase* target) {
    SkillBase::Init(origin, skillScriptable, damage, target);
    if (!target) return EndSkill();
    dir = (target->posParticle->Position() - Position()).Normalized();
    GetObject().Detach();
}

void MindFlayerBall::BeginHit() {
    ParticleSystem::Release(*particle);
    SkillBase::BeginHit();
}

Sequence MindFlayerBall::AttackCoroutine() {
    co_await NextPhysicsStep();
    for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::Delta()) {
        const Vec3 step = dir * (speed * Time::Delta());
        SetPosition(Position() + step);
        if (StrikeAlong(Position(), step) || MeetsGround(Position(), step)) {
            ParticleSystem::Release(*particle);
            break;
        }
        co_await NextFrame();
    }
    EndSkill();
}

}  // namespace game
