/*
 * Carries the player through two loads of the level scene, into the dungeon and back, and decides
 * when keys and the cave appear. StartBonusLevel packs the vendor boosts and the names of the
 * rooms with open doors into a file-level luggage record, then reloads the scene. ResumeTrip runs
 * in each new scene and reads the two static flags to tell a trip from an ordinary start.
 * ReturnToLevel packs nothing, so the way back relies on what was stored on the way in.
 */
#include "game/world/bonus/bonus_level_observer.h"

#include "engine/ui/button.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_interact.h"
#include "game/combat/characters/player/player_items.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_cave.h"
#include "game/world/bonus/bonus_level_key.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/room_door.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(BonusLevelObserver);

namespace {

constexpr int kKeyChanceInTen = 7;
constexpr float kKeysForCave = 3;
constexpr float kCaveDistance = 9;
constexpr float kLeastCaveTurn = -45, kMostCaveTurn = -30;
constexpr float kCaveHeight = 0.19f;

// What the player takes along, besides the saved values.
struct Luggage {
    float vendorAttackMultiplier = 1;
    float vendorAttackSpeedMultiplier = 1;
    float vendorSwordScaleMultiplier = 1;
    bool isVendorExtraHealth = false;
    std::vector<std::string> roomsWithOpenDoors;
} luggage;

void Pack() {
    // Assigning a whole new record also empties the room list, so names from an earlier trip
    // cannot linger.
    luggage = {RewardedManager::vendorAttackMultiplier, RewardedManager::vendorAttackSpeedMultiplier,
               RewardedManager::vendorSwordScaleMultiplier, RewardedManager::IsVendorExtraHealth};
    for (const Handle<RoomDoor>& door : FindAllInScene<RoomDoor>(true)) {
        // Names are stored because handles to these doors would not outlive the scene. A room with
        // several open doors is listed several times, which WereDoorsOpen tolerates by testing for
        // a count above zero.
        if (door->isOpen) luggage.roomsWithOpenDoors.push_back(door->mansionRoom->roomName);
    }
}

void Unpack(Player& player) {
    // The multipliers are assigned, not multiplied in, so applying the luggage once in the dungeon
    // and again in the level does not stack them.
    RewardedManager::vendorAttackMultiplier = luggage.vendorAttackMultiplier;
    RewardedManager::vendorAttackSpeedMultiplier = luggage.vendorAttackSpeedMultiplier;
    RewardedManager::vendorSwordScaleMultiplier = luggage.vendorSwordScaleMultiplier;
    if (luggage.isVendorExtraHealth) {
        RewardedManager::IsVendorExtraHealth = true;
        player.playerHealthSystem->extraHealth = RewardedManager::vendorExtraHealth;
        player.playerHealthSystem->Heal(100);
    }
    player.playerItems->UpdateOutfit(false);
}

// Running boosts resume in the next scene.
void ReloadLevelScene() {
    for (const auto& button : RewardedManager::instance->rewardButtons) button->SetIsLevelChanged(true);
    LoadScene("GameScene");
}

}  // namespace

Vec3 BonusLevelObserver::CaveEnterPosition() {
    return SavedPoint("CaveEnterPosition").Get();
}

void BonusLevelObserver::SetCaveEnterPosition(Vec3 position) {
    SavedPoint("CaveEnterPosition").Set(position);
}

bool BonusLevelObserver::WereDoorsOpen(const MansionRoom& room) {
    return std::ranges::count(luggage.roomsWithOpenDoors, room.roomName) > 0;
}

void BonusLevelObserver::Describe(Fields& fields) {
    BIND_FIELDS(fields, bonusLevelCave, bonusLevelKey);
}

void BonusLevelObserver::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

// With neither flag up this is an ordinary level start, and only keys left in a cave are handled.
// Otherwise the luggage is applied, if there is a player to receive it.
Sequence BonusLevelObserver::ResumeTrip() {
    co_await NextFrame();
    if (!IsGoBonusLevel && !IsBackBonusLevel) co_return GiveBackCaveKeys();
    IsGoBonusLevel = false;
    if (Player::Instance) Unpack(*Player::Instance);
    // On the way in the luggage stays packed, because the load that leads back needs it again.
    if (!IsBackBonusLevel) co_return;
    luggage = {};
    // The return flag outlives the luggage by one frame, so code running in that frame still sees
    // a return.
    co_await NextFrame();
    IsBackBonusLevel = false;
}

// A cave that was left untaken, by a kill or with its level, opens again in town.
void BonusLevelObserver::GiveBackCaveKeys() {
    // At most one cave's worth comes back: 5 stored keys count as 3. Outside a normal level
    // nothing is touched, and the keys stay stored for a later start.
    const float keys = std::min(BonusLevelCave::KeysInCave(), kKeysForCave);
    if (keys <= 0 || !Player::Instance || LevelManagerBase::levelTypePul() != LevelType::Normal) return;
    BonusLevelCave::SetKeysInCave(0);
    DataManager::SetKey(DataManager::Key() + keys);
    for (const Handle<MansionRoom>& room : FindAllInScene<MansionRoom>()) {
        if (room->isSafeZone && room->isRoomClear()) return CheckBonusLevel(*room);
    }
}

// Draws 0 to 6 out of 0 to 9 pass, a chance of 7 in 10. A player with 2 keys is refused the third,
// which would open the cave, until IsAllRewardsCollect holds.
Template<BonusLevelKey> BonusLevelObserver::GetKey() const {
    const bool isLucky = Random.Range(0, 10) < kKeyChanceInTen;
    const bool isAllowed = LevelManagerBase::levelTypePul() != LevelType::Bonus && TutorialManager::AllShopsUnlocked();
    const bool lastKeyWaits =
        DataManager::Key() == kKeysForCave - 1 && !RewardedManager::instance->IsAllRewardsCollect();
    return isLucky && isAllowed && !lastKeyWaits ? bonusLevelKey : Template<BonusLevelKey>();
}

void BonusLevelObserver::CheckBonusLevel(MansionRoom& keyRoom) {
    Player* player = Player::Instance;
    if (DataManager::Key() < kKeysForCave || !player) return;
    const bool isAtBoss = player->currentMansionRoom && player->currentMansionRoom->IsBossRoom();
    // The cave is placed off the line from the player to the room, measured from the player, or
    // from the room itself in a boss room. The height has a floor: a spot at 0 is raised to 0.19,
    // one at 1 stays.
    const Vec3 spot =
        SpotAside(isAtBoss ? keyRoom.Position() : player->Position(), keyRoom.Position() - player->Position(),
                  kCaveDistance, Random.Range(kLeastCaveTurn, kMostCaveTurn));
    const Handle<BonusLevelCave> cave = bonusLevelCave.Instantiate(spot.WithY(std::max(spot.y, kCaveHeight)), Quat());
    player->playerInteract->GiveBonusKey(&cave->GetObject());
    cave->currentRoom = &keyRoom;
}

// Needs a living player object. The flag must be up before the load, since
// LevelManager::BeginInstantiateLevel reads it to choose the dungeon, and position and doors must
// be read while the old scene still exists.
void BonusLevelObserver::StartBonusLevel() {
    IsGoBonusLevel = true;
    SetCaveEnterPosition(Player::Instance->Position());
    Pack();
    ReloadLevelScene();
}

void BonusLevelObserver::ReturnToLevel() {
    // Must be down here, or LevelManager would build the dungeon again instead of the level.
    IsGoBonusLevel = false;
    IsBackBonusLevel = true;
    ReloadLevelScene();
}

}  // namespace game
