// The thief cannot be killed until its first hit has stolen half of the player's souls. Then it flees, inside its
// spawner's circle, and gives them back when it dies.
#pragma once

#include "game/combat/enemies/ai/melee_ai.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_attack_system.h"

namespace engine {
class Model;
}

namespace game {

class ThiefEnemy : public Enemy {
public:
    void Describe(Fields& fields) override;

    void CalculateLevel() override;
    // With souls in its bag it is never hidden.
    void ActivateEnemy(bool shouldShow) override { Enemy::ActivateEnemy(shouldShow || soul_ > 0); }
    void Death(const DeathData& deathData) override;

    float Soul() const { return soul_; }
    // Makes it mortal a moment later.
    void SetSoul(float stolen);

    // Blend shape 0 fills it.
    Handle<Model> bag;

private:
    float soul_ = 0;
};

class ThiefGoblinAttackSystem : public EnemyAttackSystem {
public:
    void ApplyDamage() override;
};

class ThiefAI : public MeleeAI {
protected:
    void AttackState() override;
    bool KeepsFacingTarget() const override { return false; }

private:
    void RunState();
};

}  // namespace game
