/*
 * Binds the authored fields of a room, from LevelData through its spawn list and heal drop to the
 * single SpawnData. Values are bound as they are, with no checks or corrections.
 */
#include "game/foundation/data/level_data.h"

#include "game/combat/enemies/enemy_data.h"

namespace game {

void SpawnData::Describe(Fields& fields) {
    BIND_FIELDS(fields, enemyData, spawnCount, level);
}

void SpawnDataHolder::Describe(Fields& fields) {
    BIND_FIELDS(fields, secondBetweenSpawn, secondBetweenSpawnDoor, spawnData, isShortUntilTutorial);
}

void BoostSpawnData::Describe(Fields& fields) {
    BIND_FIELDS(fields, Health, isAllEnemyDie, HPPercentage, delay);
}

void LevelData::Describe(Fields& fields) {
    BIND_FIELDS(fields, spawnDataHolder, boostSpawnData, isBossRoom, goldPrize, isTutorial);
}

}  // namespace game
