// An enemy of the first level. The camera tours far from the player there, so distance never hides it.
#pragma once

#include "game/combat/enemies/enemy.h"

namespace game {

class TutorialCharacter : public Enemy {
public:
    void ActivateEnemy(bool shouldShow) override { Enemy::ActivateEnemy(true); }
};

}  // namespace game
