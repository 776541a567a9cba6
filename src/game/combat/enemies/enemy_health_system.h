// The health of enemies. Bosses and common enemies take damage and die alike; only the latter are knocked back, and
// only the former can be immune.
#pragma once

#include "game/combat/characters/health_system_base.h"

namespace engine {
class Model;
class ParticleSystem;
}  // namespace engine

namespace game {

class EnemyBase;
struct SoundData;

class HostileHealthSystem : public HealthSystemBase {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    HealthSystemBase* Init(CharacterBase* character) override;
    // Does nothing when it is dead already.
    void Death(CharacterBase* origin, float damage, SkillScriptable* skill) override;
    // Borrows the death effect of its kind from the pool.
    void SpawnDeathParticle() const;

    EnemyType GetEnemyType() const;
    virtual EnemyScale GetEnemyScale() const;

    Handle<EnemyBase> enemyBase;

protected:
    void TakeDamage(CharacterBase* origin, float damage, SkillScriptable* skill);

private:
    void ShowHit() const;
    void LeaveBody() const;

    Handle<Model> model_;
    Handle<ParticleSystem> hitParticle_;
    Asset<SoundData> hitSound_;
    Asset<SoundData> deathSound_;
    // How long its fallen body lies before it shrinks away.
    float bodySeconds_ = 0;
    // How white a hit turns the model, from 0 to 1.
    float hitFlash_ = 0.65f;
};

class EnemyHealthSystem : public HostileHealthSystem {
public:
    void Describe(Fields& fields) override;
    void DisableStep() override;

    void Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) override;

    // A knockback is running.
    bool isPushed = false;
    bool isKnockbackDisable = false;

private:
    Sequence Knockback(Vec3 originPos);
    void EndKnockback();
};

}  // namespace game
