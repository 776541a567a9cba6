// Every hostile fighter. The registry makes one from its kind's template; it hides itself on its first frame and is
// shown, and hidden again, by the player according to its distance.
#pragma once

#include "game/combat/characters/character_base.h"
#include "game/combat/enemies/enemy_data.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemySpawner;
class MovementSystemBase;

class EnemyBase : public CharacterBase {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void DestroyStep() override;

    // Sets level, health and damage from the balance table.
    virtual void CalculateLevel();
    // Does nothing before the enemy's first frame.
    virtual void ActivateEnemy(bool shouldShow);
    // The last of the listeners that an enemy is born with.
    virtual void Death(const DeathData& deathData);

    // Spares a new enemy from being seen in the rest of the frame in which it was made.
    void Conceal();
    // Switching it off also takes the bar away.
    void SetHealthActive(bool isAllowed);

    Handle<MovementSystemBase> movementSystemBase;
    // None for a summoned enemy.
    Handle<EnemySpawner> currentEnemySpawner;
    Handle<ParticleSystem> SpawnParticle;
    // Shown and taking part in play.
    bool isActive = false;
    // Which of the registry's two counts it feeds.
    bool isBig = false;
    // Its health bar may be shown.
    bool isHealthActive = true;
    // At level 0.
    float damageBase = 0;
    float healthBase = 0;
    float soulBase = 0;
    // Given by the registry, right after the creation step.
    Asset<EnemyData> enemyData;

protected:
    // Both the maximum and the current value.
    void SetFullHealth(float health);
    // Sends souls flying to the bag, unless it is full.
    void PaySouls(float amount) const;

private:
    void SetCounted(bool isCounted);

    std::optional<Vec3> startScale_;
    bool hasStarted_ = false;
    Tween scaling_;
    bool isActiveCountAdded_ = false;
};

}  // namespace game
