// Skills that leave their caster and sweep along the ground: waves, rolling orbs, swarms.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

class UnattachedSkill : public SkillBase {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    Sequence AttackCoroutine() override { return TimedCycle(delay, destroyDelay, LoopSound); }

    // Units a frame of game time, along the skill's own axes.
    Vec3 speed;
    float delay = 0;
    float destroyDelay = 0;
    Handle<SoundHolder> LoopSound;
    Handle<SoundHolder> StartSound;

protected:
    void Advance() override;
};

// Keeps its effect turned along `speed`, taken in the world's axes.
class ShamanAttackSkill : public UnattachedSkill {
public:
    void Describe(Fields& fields) override;

    Handle<Object> particle;

protected:
    void Advance() override;
};

// Leaves its effect where it was cast.
class VampireBatSkill : public UnattachedSkill {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;

    Handle<Object> batParticle;
};

}  // namespace game
