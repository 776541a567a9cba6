// A point in a room from which its enemies appear. Each spawner of a room plays the room's whole spawn table, in
// bursts, taking its share of every entry's count.
#pragma once

#include "game/prelude.h"

namespace game {

class EnemyBase;
class MansionRoom;
struct SpawnData;
struct SpawnDataHolder;

class EnemySpawner : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    // Does nothing in a room without a spawn table.
    void BeginSpawn();
    void SpawnOne(const SpawnData& spawnData);
    void OnEnemyDeath(EnemyBase* enemy);

    // Also the home ground of the archers and thieves that it spawns.
    float radius = 0;
    Handle<MansionRoom> mansionRoom;
    std::vector<Handle<EnemyBase>> aliveEnemies;
    // The index of the last burst.
    int burstCount = 0;
    int currentBurst = 0;
    // Enemies made in the current run.
    int spawnCount = 0;
    // The current run has finished.
    bool isAllSpawn = false;

private:
    // Null in a room that has none.
    const SpawnDataHolder* Table() const;
    // How many of an entry one burst makes.
    int ShareOf(const SpawnData& entry) const;
    Sequence SpawnRun();
};

}  // namespace game
