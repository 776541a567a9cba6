// Skills that put new things on the battlefield instead of striking.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

class Indicator;
struct EnemyData;

// A boss calls a wave of one kind of enemy, one a frame; they die with it.
class SummonSkill : public SkillBase {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    Sequence AttackCoroutine() override;

    Asset<EnemyData> summonCharacter;
    float radius = 0;
    // The authored value only says whether anybody comes: the wave's size is the boss's level + `levelDiffrence` + 7.
    int summonCount = 0;
    int levelDiffrence = 0;
};

// Rises from the ground, turns to the player, warns and strikes once.
class TentacleSkill : public Component {
public:
    void CreationStep() override;
    void FrameStep() override;

    void Init(CharacterBase* origin, float damage, SkillScriptable* skillScriptable);
    void ApplyDamage();

private:
    Sequence Lash();

    Handle<EffectRange> effectRange_;
    Handle<Indicator> indicator_;
    Strike strike_;
    bool isFollow_ = false;
};

// Raises tentacles around the player, or around its caster's room when the player is elsewhere.
class TentacleSummonerSkill : public SkillBase {
public:
    void Describe(Fields& fields) override;
    Sequence AttackCoroutine() override;

    Template<TentacleSkill> tentacleSkill;
    int tentacleCount = 0;

private:
    Vec3 Centre() const;
};

}  // namespace game
