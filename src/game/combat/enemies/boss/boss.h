// A boss is an enemy with a stronger formula, a skill system, an intro before which it cannot be hurt, and a kill that
// is saved for its level. It is never hidden by distance, and its summons die with it.
#pragma once

#include "game/combat/enemies/enemy_base.h"

namespace game {

class BossReviewSystem;
class SkillSystemBase;

class Boss : public EnemyBase {
public:
    void CreationStep() override;
    void FirstFrameStep() override;
    void LateStep() override;
    void DisableStep() override;

    bool IsBoss() const override { return true; }
    void CalculateLevel() override;
    void ActivateEnemy(bool shouldShow) override { EnemyBase::ActivateEnemy(true); }
    void Death(const DeathData& deathData) override;

    std::vector<Handle<EnemyBase>> summons;
    Handle<SkillSystemBase> skillSystemBase;
    Handle<BossReviewSystem> bossReviewSystem;
};

class Necromencer : public Boss {};

}  // namespace game
