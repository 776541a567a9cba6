// The smaller skill objects that were made for one boss each.
#pragma once

#include "game/combat/skills/attached_skill.h"

namespace game {

class Indicator;
class SoundHolder;

// A wave that leaves its caster and travels for the skill's duration.
class TodzillaSkill : public SkillBase {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) override;
    Sequence AttackCoroutine() override;

    // Units a frame, along its own axes.
    Vec3 speed;
};

// A sickle that is raised beside its target and chops down into it.
class GrimReaperSummonSickle : public SkillBase {
public:
    void Describe(Fields& fields) override;
    // Without a target it ends at once.
    void Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) override;
    Sequence AttackCoroutine() override;
    CharacterBase* CalculateTarget() override { return NearestOfGroup(); }

    Handle<Object> SickleTransform;
    Handle<Object> GroundParticle;
    // Seconds before the impact, and after it.
    float delay = 2;
    float destroyDelay = 0;
    Handle<Indicator> indicator;
    Handle<SoundHolder> sound;

private:
    void Swing() const;
};

// A turning slash. It sits on a child of its template, all of which it removes.
class GrimReaperTurn : public AttachedSkill {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) override;
    void EndSkill() override;

    Handle<Object> BeginHitParticle;
};

// Vines that stay where they were cast, and go by a timer of their own.
class EntSpawnVines : public AttachedSkill {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target) override;
    void EndSkill() override {}

    float destroyDelay = 4;
};

// An attached skill that lingers after its end.
class FireElementalSliceAttack : public AttachedSkill {
public:
    void Describe(Fields& fields) override;
    void EndSkill() override { Destroy(GetObject(), destroyDelay); }

    float destroyDelay = 2;
};

}  // namespace game
