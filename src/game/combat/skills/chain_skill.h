// A chain that jumps from enemy to enemy of its `targetGroup`, striking one a jump: those on screen first, then the
// nearest, and none twice. Each level of the skill adds a jump.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace engine {
class Beam;
class ParticleSystem;
}  // namespace engine

namespace game {

class ChainSkill : public SkillBase {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    Sequence AttackCoroutine() override;

    // The next jump is due at once.
    void OnEnemyDeathEvent();

    Handle<ParticleSystem> explosion;
    // Drawn along each jump.
    Template<Beam> arc;
    int chainCount = 0;

private:
    CharacterBase* ChooseNext() const;
    void JumpTo(CharacterBase& enemy);
    // False when nobody is left.
    bool StrikeNext();

    CharacterList enemyBases_;
    Handle<SoundHolder> soundHolder_;
    // Seconds since the last strike.
    float currentTime_ = 0;
    Handle<CharacterBase> lastEnemy_;
};

}  // namespace game
