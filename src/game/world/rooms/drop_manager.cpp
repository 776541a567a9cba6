/*
 * Chooses what a room gives at its last death, at most one thing: a vendor, else a boost pickup,
 * else a bonus level key. Each attempt reports whether it produced something, and the first
 * success ends the search. Pickups are thrown from where the last enemy died.
 */
#include "game/world/rooms/drop_manager.h"

#include "game/combat/characters/character_base.h"
#include "game/combat/characters/death_data.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/world/bonus/bonus_level_key.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/pickups/rewarded_item.h"
#include "game/world/rooms/mansion_room.h"

namespace game {

REGISTER_COMPONENT(DropManager);

namespace {

// Applies to boosts and keys but not to the vendor, so a boss room can still get a vendor, while a
// tutorial room gets nothing.
bool DropsPickups(const MansionRoom& room) {
    return !room.areaData->isBossRoom && !room.areaData->isTutorial;
}

// Moves at most 2 along x and z and keeps the height: from (10, 0, 30) the landing lies within 8
// to 12 and 28 to 32.
Vec3 LandingNear(Vec3 origin) {
    return origin + Vec3{float(Random.Range(-2, 2)), 0, float(Random.Range(-2, 2))};
}

}  // namespace

void DropManager::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

void DropManager::Drop(const DeathData& lastDeath, MansionRoom& room) {
    if (VendorDrop(lastDeath, room) || RewardedItemDrop(lastDeath, room)) return;
    BonusLevelKeyDrop(lastDeath, room);
}

bool DropManager::VendorDrop(const DeathData&, MansionRoom& room) {
    return !room.areaData->isTutorial && RewardedManager::instance->CreateVendor(room);
}

bool DropManager::RewardedItemDrop(const DeathData& lastDeath, MansionRoom& room) {
    // A refusal here still leaves the key its chance, as does an empty template below.
    if (!DropsPickups(room) || RemoteData::REVIEW_MODE) return false;
    const Vec3 origin = lastDeath.characterBase->Position();
    const Vec3 landing = LandingNear(origin);
    const Template<RewardedItem> item = RewardedManager::instance->GetRewardedItem();
    if (!item) return false;
    // The item is created at the landing point, but its jump first puts it back at the origin.
    item.Instantiate(landing, Quat())->Jump(origin, landing, false);
    return true;
}

bool DropManager::BonusLevelKeyDrop(const DeathData& lastDeath, MansionRoom& room) {
    if (!DropsPickups(room)) return false;
    const Template<BonusLevelKey> keyTemplate = BonusLevelObserver::instance->GetKey();
    const Vec3 origin = lastDeath.characterBase->Position();
    const Vec3 landing = LandingNear(origin);
    if (!keyTemplate) return false;
    const Handle<BonusLevelKey> key = keyTemplate.Instantiate(landing, Quat());
    // Set before the jump, so the key knows its room from the start of its flight.
    key->currentRoom = &room;
    key->Jump(origin, landing);
    return true;
}

}  // namespace game
