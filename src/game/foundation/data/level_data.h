// What one room holds: its enemies, its respawn time, its heal drop and its gold.
#pragma once

#include "game/prelude.h"

namespace game {

struct EnemyData;

struct SpawnData {
    void Describe(Fields& fields);

    Asset<EnemyData> enemyData;
    // In the whole room, shared among its spawners and bursts.
    int spawnCount = 0;
    int level = 0;
};

struct SpawnDataHolder {
    void Describe(Fields& fields);

    // The respawn countdown; the second is for rooms behind a working soul gate.
    float secondBetweenSpawn = 0;
    float secondBetweenSpawnDoor = 0;
    std::vector<SpawnData> spawnData;
    // The countdown is a quarter as long until every shop is unlocked.
    bool isShortUntilTutorial = false;
};

struct BoostSpawnData {
    void Describe(Fields& fields);

    Template<> Health;
    // The pickup comes when the room is cleared; otherwise every `delay` seconds.
    bool isAllEnemyDie = false;
    float HPPercentage = 0;
    float delay = 0;
};

struct LevelData {
    void Describe(Fields& fields);

    Asset<SpawnDataHolder> spawnDataHolder;
    // Empty in a room without a heal drop.
    Asset<BoostSpawnData> boostSpawnData;
    bool isBossRoom = false;
    int goldPrize = 0;
    bool isTutorial = false;
};

}  // namespace game
