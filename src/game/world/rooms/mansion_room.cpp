/*
 * Tracks a fight from spawn to clear. AddCharacter lists an enemy and hooks its death,
 * RemoveCharacter takes it off again, and Clear runs once the list is empty and the spawners are
 * done. Whether the room is clear lives in a saved flag, not in a member, so it can be read back
 * after a trip to a bonus level.
 */
#include "game/world/rooms/mansion_room.h"

#include "game/combat/characters/character_base.h"
#include "game/combat/characters/death_data.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/concat.h"
#include "game/services/krv_ad_manager.h"
#include "game/services/sdk_wrapper.h"
#include "game/services/upl_event_const_table.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/drop_manager.h"
#include "game/world/rooms/health_spawner.h"
#include "game/world/rooms/spawn_timer.h"

namespace game {

REGISTER_COMPONENT(MansionRoom);

namespace {

// Above this level every clear ends in an interstitial, not only a scene's first.
constexpr int kLastLevelWithFewAds = 10;

void MaybeShowInterstitial() {
    // The exchange returns the old value, so the first clear asks the ad manager. Later clears go
    // by level: none at 10, one at 11.
    const bool isFirstClear = !std::exchange(GamePlayManager::Instance->IsRoomClearOnce, true);
    const bool isDue = isFirstClear ? KRVAdManager::isPopInterAD(InterAdType::purge)
                                    : DataManager::CurrentLevel() > kLastLevelWithFewAds;
    if (isDue) SDKWrapper::ShowInterstitial();
}

}  // namespace

void MansionRoom::Describe(Fields& fields) {
    BIND_FIELDS(fields, areaData, areaDataAfterLevelOne, isSafeZone, roomName);
}

void MansionRoom::CreationStep() {
    mansion = GetComponentInParents<Mansion>();
}

void MansionRoom::FirstFrameStep() {
    const LevelManagerBase* builder = LevelManagerBase::Instance;
    // With a level count of 1, level 1 keeps areaData and level 2 takes the replacement.
    if (areaDataAfterLevelOne && builder && builder->GetLevelCount() < DataManager::CurrentLevel()) {
        areaData = areaDataAfterLevelOne;
    }
    // A normal start resets the saved flag. On the way back from a bonus level it must survive, or
    // cleared rooms would fight again.
    if (!BonusLevelObserver::IsBackBonusLevel) SetIsRoomClear(isSafeZone);
}

std::string MansionRoom::ClearKey() const {
    // A room named Hall on level 3 gives IsRoomClear_Hall_3. Rooms with the same name on one level
    // would share a flag.
    return Concat("IsRoomClear_", roomName, "_", DataManager::CurrentLevel());
}

bool MansionRoom::isRoomClear() const {
    return SavedFlag(ClearKey(), isSafeZone).Get();
}

void MansionRoom::SetIsRoomClear(bool isClear) {
    SavedFlag(ClearKey()).Set(isClear);
}

bool MansionRoom::IsBossRoom() const {
    return areaData && areaData->isBossRoom;
}

void MansionRoom::StartSpawn(bool isBonus) {
    // A room already cleared before the bonus level resumes its countdowns instead of spawning
    // enemies at once.
    if (isRoomClear() && !isBonus && BonusLevelObserver::IsBackBonusLevel) {
        for (const Handle<SpawnTimer>& timer : spawnTimers) timer->ContinueTimer();
    } else {
        BeginEnemySpawners();
    }
    for (const Handle<HealthSpawner>& spawner : healthSpawners) spawner->BeginSpawn();
}

void MansionRoom::BeginEnemySpawners() {
    for (const Handle<EnemySpawner>& spawner : enemySpawners) spawner->BeginSpawn();
}

void MansionRoom::AddCharacter(EnemyBase& enemy) {
    characters.push_back(&enemy);
    enemy.OnDeathEvent.Subscribe(this, &MansionRoom::RemoveCharacter);
}

void MansionRoom::RemoveCharacter(const DeathData& deathData) {
    const CharacterBase* dead = deathData.characterBase;
    // Also drops empty handles, so an enemy that vanished without a death event cannot hold the
    // room open after the next death.
    std::erase_if(characters, [dead](const Handle<EnemyBase>& enemy) { return !enemy || enemy.Get() == dead; });
    // The list can be empty between two spawns, so the spawners are asked as well.
    if (characters.empty() && HasSpawnedAll()) Clear(deathData);
}

bool MansionRoom::HasSpawnedAll() const {
    float spawned = 0;
    for (const Handle<EnemySpawner>& spawner : enemySpawners) {
        if (!spawner->isAllSpawn) return false;
        spawned += spawner->spawnCount;
    }
    int listed = 0;
    for (const SpawnData& entry : areaData->spawnDataHolder->spawnData) listed += entry.spawnCount;
    // With entries of 4 and 6 the spawners together must have produced at least 10. Needs areaData
    // to be set.
    return spawned >= float(listed);
}

void MansionRoom::Clear(const DeathData& lastDeath) {
    // Runs before the drop, so an item registered during the drop stays visible until the next
    // clear.
    ClearTemporaryItems();
    DataManager::SetRoomClearCount(DataManager::RoomClearCount() + 1);
    // Set before the event is raised, so listeners that ask isRoomClear get true.
    SetIsRoomClear(true);
    if (SoundHolder* jingle = GetComponent<SoundHolder>()) jingle->PlaySound();

    const bool hasDrops = LevelManagerBase::levelTypePul() != LevelType::Bonus && !mansion->isTutorialMansion;
    if (hasDrops) DropManager::instance->Drop(lastDeath, *this);
    MaybeShowInterstitial();
    OnAllEnemiesDie.Raise();
    // Sends only the kills since the last report: with 12 kills and 7 reported it sends 5 and
    // remembers 12.
    UplEventConstTable::kill_numAdd(killCount - std::exchange(reportedKills_, killCount));
}

void MansionRoom::ClearTemporaryItems() {
    // The list is emptied before the loop, so adding an item meanwhile cannot disturb the
    // iteration.
    for (const Handle<Object>& item : std::exchange(temporaryItems_, {})) {
        if (item) item->SetActive(false);
    }
}

}  // namespace game
