/*
 * Detaches skills from their caster and strikes at a point that is fixed when the skill starts.
 * `StartSkill` stores the aim point before the base class goes on, because the sequences place
 * themselves by `targetPos`. The area skill leaves its timing to `TimedCycle`, while the meteor
 * plays its fall first and then calls the hit and the lingering itself.
 */
#include "game/combat/skills/unattached_area_skill.h"

#include "engine/particles/particle_system.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {
namespace {

constexpr float kLargestPetBurst = 1.5f;

}  // namespace

REGISTER_COMPONENT(UnattachedAreaSkill);
REGISTER_COMPONENT(GuenAttackSkill);
REGISTER_COMPONENT(UnattachedMeteorSkill);

void AimedSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) {
    SkillBase::Init(caster, entry, strikeDamage, casterTarget);
    isPlayer = IsCastByPlayer();
    GetObject().Detach();
}

void AimedSkill::StartSkill(Vec3 aimPoint) {
    targetPos = aimPoint;
    SkillBase::StartSkill(aimPoint);
}

CharacterBase* AimedSkill::CalculateTarget() {
    // Destroyed members leave the group for good before the nearest is sought.
    std::erase_if(targetGroup, [](const CharacterBase* member) { return !member; });
    return NearestOfGroup();
}

void UnattachedAreaSkill::Describe(Fields& fields) {
    AimedSkill::Describe(fields);
    BIND_FIELDS(fields, delay, destroyDelay, sound);
}

Sequence UnattachedAreaSkill::AttackCoroutine() {
    PlayIfSet(sound);
    SetPosition(targetPos);
    co_await TimedCycle(delay, destroyDelay, nullptr);
}

void UnattachedAreaSkill::BeginLingering() {
    AimedSkill::BeginLingering();
    // The sound fades as the lingering begins, not when the skill ends.
    if (sound) sound->FadeOutStopSound();
}

void GuenAttackSkill::Describe(Fields& fields) {
    UnattachedAreaSkill::Describe(fields);
    BIND_FIELDS(fields, particle);
}

void GuenAttackSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage,
                           CharacterBase* casterTarget) {
    UnattachedAreaSkill::Init(caster, entry, strikeDamage, casterTarget);
    GrowWithPet(kLargestPetBurst);
}

Sequence GuenAttackSkill::AttackCoroutine() {
    co_await NextPhysicsStep();
    BeginHit();
    // `particle` has to be set; it is used here without a test.
    ParticleSystem::Release(*particle);
    EndSkill();
}

void UnattachedMeteorSkill::Describe(Fields& fields) {
    AimedSkill::Describe(fields);
    BIND_FIELDS(fields, meteor, fallTime, fallCurve, explosion, destroyDelay, soundHolderFalling, soundHolderExplosion);
}

Sequence UnattachedMeteorSkill::AttackCoroutine() {
    PlayIfSet(soundHolderFalling);
    SetPosition(targetPos);
    // The local position is measured from the skill, which already stands on the aim point. The
    // fall therefore ends at local zero.
    const Vec3 top = meteor->LocalPosition();
    for (float clock = 0; clock < fallTime;) {
        // With `fallTime` 2 and `clock` 0.5 the curve is read at 0.25; a value of 0.25 there puts
        // the meteor a quarter of the way down. A `fallTime` of zero skips the loop, so nothing is
        // divided by it.
        meteor->SetLocalPosition(Lerp(top, Vec3::Zero(), fallCurve.Evaluate(clock / fallTime)));
        clock += Time::Delta();
        co_await NextFrame();
    }

    if (soundHolderFalling) soundHolderFalling->FadeOutStopSound();
    PlayIfSet(soundHolderExplosion);
    co_await EndOfFrame();
    ParticleSystem::Release(*explosion);
    BeginHit();
    BeginLingering();
    co_await Seconds(destroyDelay);
    EndSkill();
}

}  // namespace game
