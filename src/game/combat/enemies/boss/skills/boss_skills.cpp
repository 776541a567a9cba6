#include "game/combat/enemies/boss/skills/boss_skills.h"

#include "game/combat/characters/character_base.h"
#include "game/combat/skills/indicator.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {
namespace {

constexpr float kWindUpShare = 0.75f;
// The sickle is swung across the screen about its butt, so that the camera sees the flat of its blade. Raised, it
// leans back on the side away from the caster; struck, its tip meets the ground at the middle of the ring, which the
// lifts fit to the blade's place and scale in its template. A reaper straight above or below its target holds its own
// scythe on the screen's left, so the sickle takes the right unless the caster stands more than kCasterAside units to
// the right.
constexpr float kCasterAside = 1;
constexpr float kRaisedLift = 8;
constexpr float kStruckLift = 7;
constexpr Vec3 kRaisedAngles{0, 0, 10};
constexpr Vec3 kStruckAngles{0, 0, -110};
constexpr float kTurnLingerSeconds = 2;

}  // namespace

REGISTER_COMPONENT(TodzillaSkill);
REGISTER_COMPONENT(GrimReaperSummonSickle);
REGISTER_COMPONENT(GrimReaperTurn);
REGISTER_COMPONENT(EntSpawnVines);
REGISTER_COMPONENT(FireElementalSliceAttack);

void TodzillaSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, speed);
}

void TodzillaSkill::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) {
    SkillBase::Init(origin, skillScriptable, damage, target);
    GetObject().Detach();
}

Sequence TodzillaSkill::AttackCoroutine() {
    const float end = Time::Now() + skillScriptable->duration;
    lastStrikeTime_ = Time::PreciseNow() - skillScriptable->secondPerDamage;
    co_await NextPhysicsStep();
    if (skillScriptable->isSingleAttack) BeginHit();
    while (Time::Now() < end) {
        co_await NextFrame();
        SetPosition(Position() + Rotation() * speed * (Time::Delta() * Time::kFramesPerSecond));
        if (!skillScriptable->isSingleAttack) BeginHitWhenDue();
    }
    EndSkill();
}

void GrimReaperSummonSickle::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, SickleTransform, GroundParticle, delay, destroyDelay, indicator, sound);
}

void GrimReaperSummonSickle::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage,
                                  CharacterBase* target) {
    SkillBase::Init(origin, skillScriptable, damage, target);
    isPlayer = IsCastByPlayer();
    if (!target) return EndSkill();
    GetObject().Detach();
}

Sequence GrimReaperSummonSickle::AttackCoroutine() {
    if (target) SetPosition(target->Position());
    const bool casterOnRight = origin && origin->Position().x > Position().x + kCasterAside;
    SetRotation(Quat::Euler(0, casterOnRight ? 0 : 180, 0));
    PlayIfSet(sound);
    indicator->Initialize(delay, true);
    Swing();
    co_await Seconds(delay);
    co_await NextPhysicsStep();

    BeginHit();
    SickleTransform->SetActive(false);
    if (GroundParticle) GroundParticle->SetActive(true);
    if (sound) sound->FadeOutStopSound();
    co_await Seconds(destroyDelay);
    EndSkill();
}

void GrimReaperSummonSickle::Swing() const {
    Object& sickle = *SickleTransform;
    const float ground = Position().y, windUp = delay * kWindUpShare, fall = delay - windUp;
    tween::Timeline(*this)
        .Append(tween::RotateLocal(sickle, kRaisedAngles, windUp))
        .Join(tween::MoveY(sickle, ground + kRaisedLift, windUp))
        .Append(tween::RotateBy(sickle, kStruckAngles - kRaisedAngles, fall).SetEase(Ease::InBack))
        .Join(tween::MoveY(sickle, ground + kStruckLift, fall).SetEase(Ease::InBack));
}

void GrimReaperTurn::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, BeginHitParticle);
}

void GrimReaperTurn::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage,
                          CharacterBase* target) {
    AttachedSkill::Init(origin, skillScriptable, damage, target);
    if (BeginHitParticle) BeginHitParticle->SetActive(true);
}

void GrimReaperTurn::EndSkill() {
    BeginLingering();
    Destroy(GetObject().Parent(), kTurnLingerSeconds);
}

void EntSpawnVines::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, destroyDelay);
}

void EntSpawnVines::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) {
    AttachedSkill::Init(origin, skillScriptable, damage, target);
    GetObject().Detach();
    Destroy(GetObject(), destroyDelay);
}

void FireElementalSliceAttack::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, destroyDelay);
}

}  // namespace game
