// One room of a map. It keeps the list of its live enemies, decides when it is clear and saves that per level; its
// doors, countdown, chest and teleport follow its two events.
#pragma once

#include "game/prelude.h"

namespace game {

class EnemyBase;
class EnemySpawner;
class HealthSpawner;
class Mansion;
class MansionTriggerArea;
class SpawnTimer;
struct DeathData;
struct LevelData;

class MansionRoom : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    bool isRoomClear() const;
    void SetIsRoomClear(bool isClear);
    // False also for a room without `areaData`.
    bool IsBossRoom() const;

    void StartSpawn(bool isBonus);
    void BeginEnemySpawners();
    void AddCharacter(EnemyBase& enemy);
    void RemoveCharacter(const DeathData& deathData);
    // The object is hidden when the room is next cleared.
    void AddTemporaryItem(Object& item) { temporaryItems_.push_back(&item); }
    void ClearTemporaryItems();

    // Enemies appear in a room that was clear.
    Event<> OnSpawn;
    // Raised at each clear, and once more when the room's chest is claimed.
    Event<> OnAllEnemiesDie;

    // Empty in a room that is only an area, such as the town.
    Asset<LevelData> areaData;
    Asset<LevelData> areaDataAfterLevelOne;
    bool isSafeZone = false;
    std::string roomName;

    // These enter themselves.
    std::vector<Handle<EnemySpawner>> enemySpawners;
    std::vector<Handle<HealthSpawner>> healthSpawners;
    std::vector<Handle<SpawnTimer>> spawnTimers;
    Handle<MansionTriggerArea> mansionTriggerArea;

    Handle<Mansion> mansion;
    std::vector<Handle<EnemyBase>> characters;
    // Since the level was built; the spawners count.
    int spawnCount = 0;
    int killCount = 0;
    // An unclaimed chest holds back the countdown, the teleport and the hostage.
    bool isChestActive = false;

private:
    std::string ClearKey() const;
    bool HasSpawnedAll() const;
    void Clear(const DeathData& lastDeath);

    std::vector<Handle<Object>> temporaryItems_;
    int reportedKills_ = 0;
};

}  // namespace game
