// Skills that stay on their caster and move with it, such as auras.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

// Strikes from its first frame on, and is gone the moment that it is over.
class AttachedSkill : public SkillBase {
public:
    void DisableStep() override;

    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    void StartSkill(Vec3 targetPos) override;
    Sequence AttackCoroutine() override;

private:
    bool hasStarted_ = false;
};

// The same with a wind-up, sounds and a time to linger.
class AttachedTimerSkill : public AttachedSkill {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    Sequence AttackCoroutine() override { return TimedCycle(delay, destroyDelay, LoopSound); }

    float delay = 0;
    float destroyDelay = 0;
    Handle<SoundHolder> LoopSound;
    Handle<SoundHolder> StartSound;
};

}  // namespace game
