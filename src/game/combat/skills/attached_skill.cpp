/*
 * Runs a skill that strikes at intervals for its duration, or just once, and then ends it.
 * `StartSkill` marks the skill as begun before its cycle runs, and `DisableStep` relies on that
 * mark to destroy it. The timer variant keeps this handling but runs a different cycle.
 */
#include "game/combat/skills/attached_skill.h"

#include "game/foundation/audio/sound_holder.h"

namespace game {

REGISTER_COMPONENT(AttachedSkill);
REGISTER_COMPONENT(AttachedTimerSkill);

void AttachedSkill::DisableStep() {
    // Hiding the caster stops the cycle that would have ended it.
    if (hasStarted_) Destroy(GetObject());
}

void AttachedSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage,
                         CharacterBase* casterTarget) {
    SkillBase::Init(caster, entry, strikeDamage, casterTarget);
    isPlayer = IsCastByPlayer();
}

void AttachedSkill::StartSkill(Vec3 targetPos) {
    // Until this is set, hiding the object does not destroy it.
    hasStarted_ = true;
    SkillBase::StartSkill(targetPos);
}

Sequence AttachedSkill::AttackCoroutine() {
    const double end = Time::PreciseNow() + skillScriptable->duration;
    // Set back by one interval so that the first strike is due at once: at time 10 with an
    // interval of 0.5, the last strike counts as 9.5.
    lastStrikeTime_ = Time::PreciseNow() - skillScriptable->secondPerDamage;
    while (Time::PreciseNow() < end) {
        co_await NextFrame();
        if (skillScriptable->isSingleAttack) {
            BeginHit();
            break;
        }
        BeginHitWhenDue();
    }
    EndSkill();
}

void AttachedTimerSkill::Describe(Fields& fields) {
    AttachedSkill::Describe(fields);
    BIND_FIELDS(fields, delay, destroyDelay, LoopSound, StartSound);
}

void AttachedTimerSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage,
                              CharacterBase* casterTarget) {
    PlayIfSet(StartSound);
    AttachedSkill::Init(caster, entry, strikeDamage, casterTarget);
}

}  // namespace game
