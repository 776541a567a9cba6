// How the interface shows a kind of enemy.
#pragma once

#include "engine/ui/sprite.h"
#include "game/combat/enemies/enemy_type.h"
#include "game/prelude.h"

namespace game {

std::string EnemyName(EnemyType type, bool isBoss);
Sprite EnemyPortrait(EnemyType type);

}  // namespace game
