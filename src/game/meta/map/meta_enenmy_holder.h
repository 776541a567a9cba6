// Finds the models that stand for the bosses on the map, and can keep a list of living enemies as a level's registry
// does.
#pragma once

#include "game/combat/characters/death_data.h"

namespace game {

class Boss;
class EnemyBase;
struct EnemyData;

struct MetaEnemyPrefabHandler {
    // Empty when the boss has no model.
    Template<> EnemyPrefab;
    std::string resourceName;
};

class MetaEnenmyHolder : public Component {
public:
    static inline Handle<MetaEnenmyHolder> instance;

    void CreationStep() override;

    // Each of these adds one handler, also for a boss that is missing, so that the list stays in step with the levels.
    void SpawnWithEnum(EnemyType enemyType);
    void SetEnemyPrefab(const EnemyData* enemyData);

    void AddEnemy(EnemyBase& enemy);
    void RemoveEnemy(const DeathData& deathData);
    Boss* GetBoss() const;

    std::vector<MetaEnemyPrefabHandler> EnemyPrefabHandlers;
    std::vector<Handle<EnemyBase>> Enemies;
    std::deque<DeathData> enemyEventQueue;
};

}  // namespace game
