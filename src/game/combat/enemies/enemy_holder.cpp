/*
 * Keeps the list of registered enemies and one template handler for each resource name.
 * `CreateEnemy` loads a template if need be and makes the enemy, and `AddEnemy` then registers it;
 * from there on the enemy's own events drive its removal and the relay of damage. In a level,
 * deaths also enter a queue that `FrameStep` hands on one at a time, and the same step sets the
 * volumes of the crowd layers from the counts of shown enemies.
 */
#include "game/combat/enemies/enemy_holder.h"

#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/utilities/singleton.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

constexpr float kCrowdVolume = 0.3f;
constexpr float kFullCrowd = 40;
// The shown enemies above which a layer is heard.
constexpr float kFirstLayerCrowd = 1;
constexpr float kExtraLayerCrowd = 20;

float CrowdVolume(int count, float silentUpTo) {
    // The volume reaches 0.3 at 40 enemies. With 14 small ones their layer is at 13/39 of that, so
    // 0.1.
    return kCrowdVolume * InverseLerp(silentUpTo, kFullCrowd, float(count));
}

}  // namespace

REGISTER_COMPONENT(EnemyHolderBase);
REGISTER_COMPONENT(EnemyHolderPVE);

Handle<EnemyBase> EnemyPrefabHandler::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    const Handle<EnemyBase> enemy = enemyPrefab.Instantiate(position, rotation, parent);
    enemy->enemyData = enemyData;
    return enemy;
}

void EnemyHolderBase::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

void EnemyHolderBase::SetEnemyPrefab(EnemyData* enemyData) {
    // The first record of a resource name wins; a later one with the same name adds no handler.
    if (!enemyData || GetEnemyPrefab(enemyData->resourceName)) return;
    const Template<EnemyBase> prefab(enemyData->TemplatePath());
    if (!TemplateBase::Exists(enemyData->TemplatePath()) || !prefab.Peek()) {
        return LogError("{} is not the template of an enemy", enemyData->TemplatePath());
    }
    // Whoever peeks at the template learns its kind too.
    const_cast<EnemyBase&>(*prefab.Peek()).enemyData = enemyData;
    // Adding to the end of a deque leaves its elements in place, so pointers from `GetEnemyPrefab`
    // stay valid.
    EnemyPrefabHandlers.push_back({prefab, enemyData});
}

const EnemyPrefabHandler* EnemyHolderBase::GetEnemyPrefab(std::string_view resourceName) const {
    for (const EnemyPrefabHandler& handler : EnemyPrefabHandlers) {
        if (handler.enemyData->resourceName == resourceName) return &handler;
    }
    return nullptr;
}

Handle<EnemyBase> EnemyHolderBase::CreateEnemy(EnemyData* enemyData, Vec3 position, Quat rotation) {
    SetEnemyPrefab(enemyData);
    const EnemyPrefabHandler* handler = enemyData ? GetEnemyPrefab(enemyData->resourceName) : nullptr;
    // Empty for null data as well as for a template that failed to load.
    return handler ? handler->Instantiate(position, rotation, &GetObject()) : nullptr;
}

void EnemyHolderBase::AddEnemy(EnemyBase* enemy) {
    // The method is virtual, so in a level this reaches the override that also queues the death.
    enemy->OnDeathEvent.Subscribe(this, &EnemyHolderBase::RemoveEnemy);
    enemy->healthSystemBase->OnHit.Subscribe(this, [this](float damage) { OnDamage.Raise(damage); });
    Enemies.emplace_back(enemy);
}

void EnemyHolderBase::RemoveEnemy(const DeathData& deathData) {
    deathData.characterBase->OnDeathEvent.Unsubscribe(this, &EnemyHolderBase::RemoveEnemy);
    std::erase(Enemies, deathData.characterBase.As<EnemyBase>());
}

Boss* EnemyHolderBase::GetBoss() const {
    for (const Handle<EnemyBase>& enemy : Enemies) {
        // Both the class and the record must say that it is a boss.
        if (Boss* boss = enemy.As<Boss>(); boss && boss->enemyData && boss->enemyData->isBoss) return boss;
    }
    return nullptr;
}

void EnemyHolderPVE::Describe(Fields& fields) {
    BIND_FIELDS(fields, crowdSmallEnemies, crowdBigEnemies, crowdExtraLayer);
}

void EnemyHolderPVE::FrameStep() {
    UpdateCrowdVolumes();
    // Without listeners the deaths stay in the queue and are told later instead of being lost.
    if (enemyEventQueue_.empty() || !OnEnemyDieEvent.HasListeners()) return;
    // A copy, taken off the queue before the event is raised, so a listener that causes another
    // death can change the queue without harm to this record.
    const DeathData oldest = enemyEventQueue_.front();
    enemyEventQueue_.pop_front();
    OnEnemyDieEvent.Raise(oldest);
}

void EnemyHolderPVE::RemoveEnemy(const DeathData& deathData) {
    // The enemy leaves the list at once and only the news waits: three deaths in one frame are
    // told over three frames.
    EnemyHolderBase::RemoveEnemy(deathData);
    enemyEventQueue_.push_back(deathData);
}

void EnemyHolderPVE::StartCrowdSound() {
    for (SoundHolder* layer : {crowdSmallEnemies, crowdBigEnemies, crowdExtraLayer}) {
        // The layers start together and silent, and from then on only their volumes change.
        layer->PlaySound();
        layer->SetVolume(0);
    }
}

void EnemyHolderPVE::UpdateCrowdVolumes() {
    const MansionRoom* room = Player::Instance ? Player::Instance->currentMansionRoom.Get() : nullptr;
    // In a boss room both counts are taken as 0, whatever the real ones are.
    const bool isSilent = room && room->IsBossRoom();
    const int small = isSilent ? 0 : activeSmallEnemyCount, big = isSilent ? 0 : activeBigEnemyCount;
    crowdSmallEnemies->SetVolume(CrowdVolume(small, kFirstLayerCrowd));
    crowdBigEnemies->SetVolume(CrowdVolume(big, kFirstLayerCrowd));
    crowdExtraLayer->SetVolume(CrowdVolume(small + big, kExtraLayerCrowd));
}

}  // namespace game
