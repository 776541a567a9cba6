// Keeps its distance from the player, inside its spawner's circle, and shoots when its group's turn comes.
#pragma once

#include "game/combat/enemies/ai/enemy_ai.h"

namespace game {

class ArcherAI : public EnemyAI {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    // Halts, and shoots if the group's clock allows.
    void Fire(Vec3 target);

    // The squared distance under which it backs away.
    float runAwayRange = 0;
    int groupIndex = 0;

protected:
    void AttackState() override;

private:
    std::optional<Vec3> FindRetreat() const;
};

}  // namespace game
