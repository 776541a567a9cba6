/*
 * Gives the localized name of a kind by way of the name table, and a portrait that goes by type
 * alone, so a boss shares it with a common enemy of its type.
 */
#include "game/combat/enemies/enemy_names.h"

#include "game/combat/enemies/enemy_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/text/localization.h"

namespace game {

std::string EnemyName(EnemyType type, bool isBoss) {
    return Localize(GamePlayManager::Instance->enemyNameData->GetEnemyLocalizationKeyByType(type, isBoss));
}

Sprite EnemyPortrait(EnemyType type) {
    return Sprite(Concat("portraits/", type));
}

}  // namespace game
