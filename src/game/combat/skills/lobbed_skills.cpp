/*
 * Moves projectiles along a bent path, one step a frame, and asks a ray at each step whether
 * something was met. The aim point and the middle of the arc are fixed at launch, then `Fly` calls
 * `FlyTo` until that reports the end or the time runs out. A `FlyTo` that returns false has
 * already dealt with the ending, so `Land` runs only for a flight that met nothing.
 */
#include "game/combat/skills/lobbed_skills.h"

#include "engine/physics/physics.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/tags.h"
#include "game/combat/skills/ground_patches.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

constexpr float kShortThrow = 15, kLongThrow = 45;
// Aiming below the surface makes sure that the flight crosses it.
constexpr Vec3 kIntoGround{0, -0.5f, 0};

constexpr float kArrowSeconds = 0.6f, kArrowRestSeconds = 2;
constexpr float kArrowLeastLift = 15, kArrowMostLift = 30;
constexpr int kArrowScatter = 2;
constexpr float kFireBallLeastSeconds = 1, kFireBallMostSeconds = 2;
constexpr float kFireBallLeastLift = 5, kFireBallMostLift = 10;
constexpr float kWebSeconds = 0.5f, kWebLift = 1;

std::optional<RayHit> Meet(Vec3 from, Vec3 way, std::string_view tag) {
    // One hit is examined: if it carries another tag the answer is nothing, even when a tagged
    // collider lies behind it.
    const std::optional<RayHit> hit = Raycast(from, way, way.Length());
    return hit && hit->collider->HasTag(tag) ? hit : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(ArcherVillagerArrowSkill);
REGISTER_COMPONENT(FireSpiritFireBall);
REGISTER_COMPONENT(WebSkill);

void LobbedSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, animationCurve);
}

void LobbedSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) {
    SkillBase::Init(caster, entry, strikeDamage, casterTarget);
    GetObject().Detach();
    if (origin) room_ = origin->currentMansionRoom;
}

// The path is a quadratic curve whose last blend is eased by `animationCurve`. Where share and
// curve are both 0.5, the point is a quarter start, half middle and a quarter target, so a middle
// lifted by 10 raises a level flight by 5.
Sequence LobbedSkill::Fly(Vec3 middle, float seconds) {
    const Vec3 start = Position();
    co_await NextPhysicsStep();
    for (float clock = 0; clock < seconds;) {
        const float share = clock / seconds;
        const Vec3 point =
            Lerp(Lerp(start, middle, share), Lerp(middle, targetPos, share), animationCurve.Evaluate(share));
        clock += Time::Delta();
        if (!FlyTo(point)) co_return;
        co_await NextFrame();
    }
    Land();
}

float LobbedSkill::Shortness() const {
    // The bounds are given in reverse to make near throws score high: 15 units give 1, 30 give 0.5
    // and 45 give 0. At 30 units an arrow's lift is thus 22.5.
    return InverseLerp(kLongThrow, kShortThrow, Distance(Position(), targetPos));
}

Vec3 LobbedSkill::ArrowScatter() {
    const auto scatter = [] { return float(Random.Range(-kArrowScatter, kArrowScatter)); };
    return {scatter(), 0, scatter()};
}

Vec3 LobbedSkill::ArrowLift() const {
    return Vec3::Up() * Lerp(kArrowLeastLift, kArrowMostLift, Shortness());
}

void LobbedSkill::FaceAndMoveTo(Vec3 point) {
    GetObject().LookAt(point);
    SetPosition(point);
}

void ArcherVillagerArrowSkill::SetTarget(Vec3 pos) {
    targetPos = pos;
    Start(AttackCoroutine());
}

Sequence ArcherVillagerArrowSkill::AttackCoroutine() {
    // Taken before the scatter, which therefore shifts the end of the flight but not this
    // midpoint. The function itself awaits nothing, so all of this is settled when it is called,
    // and `Fly` carries the frames.
    const Vec3 halfway = Halfway();
    targetPos += ArrowScatter() + Vec3::Down();
    return Fly(halfway + ArrowLift(), kArrowSeconds);
}

bool ArcherVillagerArrowSkill::FlyTo(Vec3 point) {
    // The ray spans the whole step, so an enemy between two frames' positions is not jumped over.
    const std::optional<RayHit> hit = Meet(Position(), point - Position(), Tag::Enemy);
    CharacterBase* victim = hit ? hit->collider->GetComponent<CharacterBase>() : nullptr;
    if (victim) {
        StrikeFromHere().Hit(victim);
        // The base version removes the arrow at once; the override would leave it lying for its
        // rest time, as after a miss.
        SkillBase::EndSkill();
    }
    FaceAndMoveTo(point);
    return !victim;
}

void ArcherVillagerArrowSkill::EndSkill() {
    Destroy(GetObject(), kArrowRestSeconds);
}

void FireSpiritFireBall::Describe(Fields& fields) {
    LobbedSkill::Describe(fields);
    BIND_FIELDS(fields, skill);
}

void FireSpiritFireBall::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage,
                              CharacterBase* casterTarget) {
    LobbedSkill::Init(caster, entry, strikeDamage, casterTarget);
    // The flight begins here, and `StartSkill` is empty so that the caster's usual call after
    // `Init` does not launch it again.
    SetTarget(AimPoint());
}

void FireSpiritFireBall::SetTarget(Vec3 pos) {
    targetPos = pos;
    // Aiming anew replaces the flight; two at once would both move the ball.
    flight_.Stop();
    flight_ = Start(AttackCoroutine());
}

Sequence FireSpiritFireBall::AttackCoroutine() {
    const Vec3 middle = Halfway() + Vec3::Up() * Lerp(kFireBallLeastLift, kFireBallMostLift, Shortness());
    targetPos += kIntoGround;
    return Fly(middle, Random.Range(kFireBallLeastSeconds, kFireBallMostSeconds));
}

bool FireSpiritFireBall::FlyTo(Vec3 point) {
    // Must be computed before the move, which changes `Position()`. The ray then looks one step
    // ahead of the new point and a unit lower: a step of (1, 0, 0) probes along (1, -1, 0).
    const Vec3 way = point - Position() + Vec3::Down();
    FaceAndMoveTo(point);
    const std::optional<RayHit> hit = Meet(point, way, Tag::Ground);
    if (hit) Ignite(hit->point);
    return !hit;
}

void FireSpiritFireBall::Ignite(Vec3 point) {
    skill.Instantiate(point, {})->Init(damage, origin, skillScriptable, room_);
    EndSkill();
}

void WebSkill::Describe(Fields& fields) {
    LobbedSkill::Describe(fields);
    BIND_FIELDS(fields, web);
}

Sequence WebSkill::AttackCoroutine() {
    targetPos = AimPoint();
    const Vec3 middle = Halfway() + Vec3::Up() * kWebLift;
    targetPos += kIntoGround;
    return Fly(middle, kWebSeconds);
}

bool WebSkill::FlyTo(Vec3 point) {
    if (const std::optional<RayHit> hit = Meet(Position(), point - Position(), Tag::Ground)) {
        // This comes before `Spread`, which adds the new web to the same room's temporary items.
        if (room_) room_->ClearTemporaryItems();
        Spread(hit->point);
        return false;
    }
    FaceAndMoveTo(point);
    return true;
}

void WebSkill::Land() {
    // Takes back the half unit by which the aim was sunk, so the web lies at the height where the
    // target stood.
    Spread(targetPos - kIntoGround);
}

void WebSkill::Spread(Vec3 point) {
    const Handle<WebGround> ground = web.Instantiate(point, {});
    if (room_) room_->AddTemporaryItem(ground->GetObject());
    EndSkill();
}

}  // namespace game
