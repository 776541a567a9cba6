// The systems that hired helpers are made of.
#pragma once

#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/bowman.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/skill_system_base.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

// Hits everyone in reach.
class HelperAttackSystem : public AttackSystemBase {
public:
    void Describe(Fields& fields) override;

    bool BeginAttack(CharacterBase* target) override;
    void ApplyDamage() override;
    void EndAttack() override;
    float CalculateDamage() override;

    // Plays while a swing runs.
    Handle<ParticleSystem> attackParticle;
    // The hits in one swing, which share its damage.
    int attackCount = 1;
};

class HelperHealthSystem : public HealthSystemBase {
public:
    void Describe(Fields& fields) override;

    void Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) override;
    void Death(CharacterBase* origin, float damage, SkillScriptable* skill) override;
    void Heal(float healthPercentage);

    Handle<ParticleSystem> healthParticle;
};

// Leaves the stopping distance to the brain.
class HelperMovementSystem : public MovementSystemBase {
public:
    MovementSystemBase* Init(CharacterBase* character) override;
};

// Casts with the "Attack" clip.
class HelperSkillSystem : public SkillSystemBase {
public:
    // He is hidden at every keeper, and a cast whose clip had yet to begin would then never end.
    void DisableStep() override { isAttack = false; }

    bool BeginAttack(CharacterBase* newTarget) override;
    float CalculateDamage() override { return PercentageDamage(); }

protected:
    virtual std::string_view CastTrigger() const;
};

// The assassin's "Attack" clip is his swing, so he casts with "Skill".
class HelperAssassinSkillSystem : public HelperSkillSystem {
protected:
    std::string_view CastTrigger() const override;
};

// Draws the bow while he aims, and shoots at where the target stood when he began.
class HelperArcherSkillSystem : public HelperSkillSystem, public Bowman {
public:
    void Describe(Fields& fields) override;

    bool BeginAttack(CharacterBase* newTarget) override;
    SkillBase* Attack() override;
    void EndAttack() override;

private:
    Vec3 targetPos_;
};

}  // namespace game
