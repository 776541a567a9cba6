// The common kinds of enemy, which pay a soul prize to whoever kills them.
#pragma once

#include "game/combat/enemies/enemy_base.h"

namespace game {

class EnemySkillSystem;

class Enemy : public EnemyBase {
public:
    void Death(const DeathData& deathData) override;
};

class EnemyWithSkill : public Enemy {
public:
    void CreationStep() override;

    Handle<EnemySkillSystem> skillSystem;
};

// Lives in the bonus dungeon, and also drops a coin.
class BonusEnemy : public Enemy {
public:
    void Death(const DeathData& deathData) override;
};

}  // namespace game
