// An enemy's melee swing, which hits the one character that it was aimed at, if that is still in reach.
#pragma once

#include "game/combat/characters/attack_system_base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyAttackSystem : public AttackSystemBase {
public:
    void Describe(Fields& fields) override;
    void DestroyStep() override;

    bool BeginAttack(CharacterBase* target) override;
    void ApplyDamage() override;
    void EndAttack() override;
    float CalculateDamage() override;

    Handle<ParticleSystem> attackParticle;
    // Hits in one swing, which share its damage.
    int attackCount = 1;
    Handle<CharacterBase> currentTarget;

protected:
    // Its effect and its sound.
    void ShowSwing();
    // False when the target is dead, gone or out of reach.
    bool HitCurrentTarget();
};

// Also leaves an effect where the blow lands.
class EnemyAttackSystemWithParticleSpawner : public EnemyAttackSystem {
public:
    void Describe(Fields& fields) override;
    void ApplyDamage() override;

    Template<> ParticleToSpawn;
    Handle<Object> ParticlePositionTransform;
    float particleDestroyDelay = 2;
    // The effect stays attached to the enemy.
    bool isTransformParent = false;
};

}  // namespace game
