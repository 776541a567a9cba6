// The registry: the one component of a scene that knows every living enemy, makes new ones from their templates and
// tells the rest of the game about damage and deaths.
#pragma once

#include "game/combat/characters/death_data.h"
#include "game/combat/enemies/enemy_data.h"

namespace game {

class Boss;
class EnemyBase;
class SoundHolder;

struct EnemyPrefabHandler {
    // A new enemy that carries the data. It is not registered yet.
    Handle<EnemyBase> Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    Template<EnemyBase> enemyPrefab;
    Asset<EnemyData> enemyData;
};

class EnemyHolderBase : public Component {
public:
    static inline Handle<EnemyHolderBase> instance;

    // A second registry removes itself.
    void CreationStep() override;

    // Loads a kind's template, unless one of that `resourceName` is loaded.
    void SetEnemyPrefab(EnemyData* enemyData);
    // Null for a name that was never loaded.
    const EnemyPrefabHandler* GetEnemyPrefab(std::string_view resourceName) const;
    // A new enemy under the registry's object, to be registered with `AddEnemy`. Empty when its template is broken.
    Handle<EnemyBase> CreateEnemy(EnemyData* enemyData, Vec3 position, Quat rotation);

    virtual void AddEnemy(EnemyBase* enemy);
    virtual void RemoveEnemy(const DeathData& deathData);
    virtual void StartCrowdSound() {}
    // The first registered one.
    Boss* GetBoss() const;

    std::deque<EnemyPrefabHandler> EnemyPrefabHandlers;
    std::vector<Handle<EnemyBase>> Enemies;
    // Every damage that the player himself deals.
    Event<float> OnDamage;
    // Raised some frames after the death, so the record's character is gone.
    Event<const DeathData&> OnEnemyDieEvent;
    // Of shown enemies.
    int activeBigEnemyCount = 0;
    int activeSmallEnemyCount = 0;
};

// The registry of a level. It relays one death a frame, and plays the murmur of the crowd.
class EnemyHolderPVE : public EnemyHolderBase {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override { StartCrowdSound(); }
    void FrameStep() override;

    void RemoveEnemy(const DeathData& deathData) override;
    void StartCrowdSound() override;

    Handle<SoundHolder> crowdSmallEnemies;
    Handle<SoundHolder> crowdBigEnemies;
    Handle<SoundHolder> crowdExtraLayer;

private:
    void UpdateCrowdVolumes();

    std::deque<DeathData> enemyEventQueue_;
};

}  // namespace game
