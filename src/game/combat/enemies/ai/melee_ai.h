// Chases its target and swings whenever that is in reach.
#pragma once

#include "game/combat/enemies/ai/enemy_ai.h"

namespace game {

class MeleeAI : public EnemyAI {
protected:
    void AttackState() override;
};

}  // namespace game
