/*
 * Turns rewards into static multipliers and flags for the rest of the game to read. A boost sets
 * its values, refreshes what depends on them and leaves a delayed call that puts the neutral ones
 * back; the buttons, ticked from here, keep the visible timers and the saved state. The claimed
 * instance resets the boost values when it is created and when it is destroyed. It also chooses
 * pickups for cleared rooms, brings and dismisses the vendor, and sets up a new player on a
 * revive. Ads go through WatchRewardAd(), which pauses the game around them.
 */
#include "game/interface/rewards/rewarded_manager.h"

#include "engine/audio/audio.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/pet/pet_manager.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_items.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/enemies/ai/enemy_ai.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/concat.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/hud/ui_soul_bar.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/reward_reaper.h"
#include "game/interface/ui_in_game_notification.h"
#include "game/interface/ui_manager_base.h"
#include "game/services/sdk_wrapper.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/pickups/rewarded_item.h"
#include "game/world/pickups/soul_manager.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/spawn_timer.h"
#include "game/world/staging.h"
#include "game/world/town/vendor.h"

namespace game {
namespace {

constexpr float kImmuneSecondsAfterRevive = 5;
// Once every boost has been taken.
constexpr float kRepeatDropChance = 0.05f;
// The vendor stands this far from the player, a little to one side of the way to the room's middle.
constexpr float kVendorDistance = 9, kVendorLeastTurn = -30, kVendorMostTurn = -45;
constexpr float kVendorFloorHeight = 0.85f;

SavedInt FreeRevives() {
    return SavedInt("FreeRewardedCount_revive");
}

// The key holds the level's number, so a visit on one level does not use up that of another.
SavedFlag VendorHasCome() {
    return SavedFlag(Concat("IsVendorBefore_", DataManager::CurrentLevel()));
}

void SetPausedForAd(bool isPaused) {
    SDKWrapper::PauseForAd(isPaused);
    Audio::SetListenerVolume(isPaused ? 0 : 1);
}

void UpdateEquipment() {
    if (Player::Instance) Player::Instance->playerItems->UpdateOutfit(false);
}

// Does nothing in a scene without a soul bar.
void RefreshSoulBar() {
    if (UISoulBar* bar = FindInScene<UISoulBar>(true)) bar->SetBarFill();
}

Vec3 VendorPlace(Vec3 player, Vec3 room) {
    const float turn = Random.Range(kVendorMostTurn, kVendorLeastTurn);
    const Vec3 place = SpotAside(player, (room - player).Flat(), kVendorDistance, turn);
    // A spot that comes out below height zero is lifted to the floor height; one at zero or above
    // keeps its own.
    return place.y < 0 ? place.WithY(kVendorFloorHeight) : place;
}

}  // namespace

void RewardedManager::WatchRewardAd(std::string placement, Callback success, Callback skip, Callback fail) {
    // The game must run again even when whoever asked for the ad is gone by its end.
    static const Entity& program = *new Entity;
    // Wraps an outcome so that sound and game are back before it runs; a boost started by it then
    // begins in a running game. The wrapper belongs to the lasting entity above, while the outcome
    // inside keeps its own owner.
    const auto resumeThen = [](Callback outcome, bool isFailure) {
        return Callback(&program, [outcome, isFailure] {
            if (isFailure && UIInGameNotification::instance)
                UIInGameNotification::instance->SetNotification("ad_failed");
            SetPausedForAd(false);
            outcome();
        });
    };
    // Comes before the request: were the ad to answer at once, a pause made afterwards would stay
    // on.
    SetPausedForAd(true);
    // The cast matters, since std::tolower is undefined for negative values, which a plain char
    // can hold.
    for (char& letter : placement) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    SDKWrapper::ShowRewarded(placement, resumeThen(success, false), resumeThen(skip, false), resumeThen(fail, true));
}

void RewardedManager::ResetVendorRewards(bool isForce) {
    // A buff taken on level 3 survives a call on level 3 and is dropped by one on level 4, unless
    // the reset is forced.
    if (!isForce && DataManager::CurrentLevel() == lastVendorLevel) return;
    vendorAttackMultiplier = vendorAttackSpeedMultiplier = vendorSwordScaleMultiplier = 1;
    vendorExtraHealth = 0;
    IsVendorExtraHealth = false;
}

void RewardedManager::ResetBoosts() {
    attackMultiplier = swordScaleMultiplier = speedMultiplier = soulEarningMultiplier = soulCostMultiplier = 1;
    unlimitedSoul = isExtraSoulEarning = false;
}

int RewardedManager::FreeRevive() {
    return FreeRevives().Get();
}

void RewardedManager::SetFreeRevive(int count) {
    FreeRevives().Set(count);
}

bool RewardedManager::isVendorBefore() {
    return VendorHasCome().Get();
}

void RewardedManager::SetIsVendorBefore(bool value) {
    VendorHasCome().Set(value);
}

void RewardedManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, maxRewardedAttackMultiplier, maxRewardedSpeedMultiplier, maxRewardedSwordScaleMultiplier,
                maxSoulEarningMultiplier, maxRewardedSoulCostMultiplier, maxVendorAttackMultiplier,
                maxVendorAttackSpeedMultiplier, maxVendorSwordScaleMultiplier, player, rewardButtons, rewardedItems,
                rewardReaper, vendorObject);
}

void RewardedManager::CreationStep() {
    // A duplicate stops here, before it could neutralise boosts that are running or subscribe to
    // the buttons a second time.
    if (!ClaimInstance(instance, this, Duplicate::RemoveComponent)) return;
    ResetBoosts();
    for (RewardButton* button : rewardButtons) button->OnRewardedUsed.Subscribe(this, &RewardedManager::OnRewardUsed);
}

void RewardedManager::FrameStep() {
    // A second manager ticking the same buttons would make their timers run at double speed.
    if (instance != this) return;
    isRewardedReady = true;
    for (RewardButton* button : rewardButtons) button->Tick();
}

void RewardedManager::DestroyStep() {
    // A boost that is still running must not follow the player into the arena.
    if (instance == this) ResetBoosts();
}

// The duration is the full length for a fresh start and the remainder when a button resumes a
// boost after a level change.
void RewardedManager::StartBoost(RewardType type, float duration) {
    switch (type) {
        case RewardType::unlimited_soul_pack: return UnlimitedSoul(duration);
        case RewardType::attack_up: return AttackRewarded(duration);
        case RewardType::speed_up: return SpeedRewarded(duration);
        case RewardType::soul_earning_up: return SoulEarningRewarded(duration);
    }
}

void RewardedManager::AttackRewarded(float duration) {
    swordScaleMultiplier = maxRewardedSwordScaleMultiplier;
    attackMultiplier = maxRewardedAttackMultiplier;
    UpdateEquipment();
    // The delayed reset captures nothing and works on statics, with the player checked for null.
    // It does not know of a second run of the same boost, whose values it would also clear; the
    // button prevents that by refusing taps until boost and cooldown are over.
    After(duration, [] {
        swordScaleMultiplier = attackMultiplier = 1;
        UpdateEquipment();
    });
}

void RewardedManager::SpeedRewarded(float duration) {
    speedMultiplier = maxRewardedSpeedMultiplier;
    UpdateEquipment();
    After(duration, [] {
        speedMultiplier = 1;
        UpdateEquipment();
    });
}

void RewardedManager::UnlimitedSoul(float duration) {
    // Without a soul bar in the scene the effect is not started, and no reset is scheduled.
    if (!FindInScene<UISoulBar>(true)) return;
    unlimitedSoul = true;
    RefreshSoulBar();
    After(duration, [] {
        unlimitedSoul = false;
        RefreshSoulBar();
    });
}

void RewardedManager::SoulEarningRewarded(float duration) {
    // Must be set before the reaper is made, because the reaper destroys itself on a frame that
    // finds the flag down. Clearing it at the end is also what removes the reaper.
    isExtraSoulEarning = true;
    soulEarningMultiplier = maxSoulEarningMultiplier;
    rewardReaper.Instantiate();
    RefreshSoulBar();
    After(duration, [] {
        isExtraSoulEarning = false;
        soulEarningMultiplier = 1;
        RefreshSoulBar();
    });
}

RewardButton* RewardedManager::ButtonOf(RewardType type) const {
    const auto found = std::ranges::find(rewardButtons, type, &RewardButton::rewardType);
    return found == rewardButtons.end() ? nullptr : found->Get();
}

void RewardedManager::OnRewardUsed(RewardButton& rewardButton) {
    for (RewardButton* button : rewardButtons) {
        if (button != &rewardButton) button->OtherUsed();
    }
}

bool RewardedManager::IsAllRewardsCollect() const {
    // True for an empty list of buttons too, so callers that go on to pick one must still check
    // for that.
    return std::ranges::all_of(rewardButtons, &RewardButton::IsTaken);
}

// Once the taken flag is down, GetRewardedItem(type) can hand out this boost's pickup again.
void RewardedManager::ClearRewarded(RewardType type) {
    RewardButton* button = ButtonOf(type);
    if (!button) return;
    button->SetFreeCount(0);
    button->SetIsTaken(false);
}

Template<RewardedItem> RewardedManager::ItemOf(RewardType type) const {
    // Reads the type from the template itself, so no pickup has to be created for the search.
    const auto found = std::ranges::find(rewardedItems, type, [](const auto& item) { return item.Peek()->type; });
    return found == rewardedItems.end() ? Template<RewardedItem>() : *found;
}

// Works in two phases. Until every boost has been taken, it hands out missing ones in the order of
// the buttons; after that it rarely repeats one at random.
Template<RewardedItem> RewardedManager::GetRewardedItem() {
    if (IsAllRewardsCollect()) {
        // A draw of 0.03 goes on to a drop, one of 0.4 gives nothing.
        if (Random.Value() > kRepeatDropChance) return {};
        std::vector<Handle<RewardButton>> resting = rewardButtons;
        // Boosts that are running leave the draw; those cooling down stay in it.
        std::erase_if(resting, [](const RewardButton* button) { return button->isUsed(); });
        return resting.empty() ? Template<RewardedItem>() : ItemOf(Random.Pick(resting)->rewardType);
    }
    // New boosts come at odd counts of cleared rooms: the third may bring one, the fourth does
    // not.
    if (DataManager::RoomClearCount() % 2 == 0) return {};
    for (RewardButton* button : rewardButtons) {
        // The dropped mark keeps a pickup that still lies uncollected from being handed out twice
        // in one scene. A type without a template is passed over before it is marked, so the
        // search goes on to the next button.
        if (button->IsTaken() || button->isDropped || !ItemOf(button->rewardType)) continue;
        button->isDropped = true;
        return ItemOf(button->rewardType);
    }
    return {};
}

Template<RewardedItem> RewardedManager::GetRewardedItem(RewardType type) const {
    const RewardButton* button = ButtonOf(type);
    return button && !button->IsTaken() ? ItemOf(type) : Template<RewardedItem>();
}

bool RewardedManager::IsVendorActive() const {
    return IsAllRewardsCollect() && TutorialManager::AllShopsUnlocked() &&
           LevelManagerBase::levelTypePul() != LevelType::Bonus;
}

bool RewardedManager::CreateVendor(MansionRoom& room) {
    const Player* hero = Player::Instance;
    // Worked out on each call with a living player, even when no vendor comes, because the health
    // buff later reads this size.
    if (hero) vendorExtraHealth = hero->characterStats.health * Balance().extraHealthMultiplier;
    // The upper bound is left out for whole numbers, so this is 0 or 1 and the chance is one half.
    const bool isLucky = Random.Range(0, 2) == 0;
    // The null test on the hero also guards the use of his position below.
    if (!isLucky || !hero || room.IsBossRoom() || isVendorBefore() || currentVendor || !IsVendorActive()) return false;

    SetIsVendorBefore(true);
    currentVendor = vendorObject.Instantiate(VendorPlace(hero->Position(), room.Position()), {});
    // Remembered so that ClearVendor() dismisses the vendor for this room and ignores calls for
    // others.
    currentVendor->mansionRoom = &room;
    return true;
}

void RewardedManager::ClearVendor(const MansionRoom& room) {
    // The handle is emptied before Exit() runs, so a repeated call finds no vendor to dismiss.
    if (currentVendor && currentVendor->mansionRoom == &room) std::exchange(currentVendor, nullptr)->Exit();
}

void RewardedManager::Revive() {
    UIManagerBase::Instance->Relive();
    // The last player may have fallen while he was using something, which puts the boost buttons away.
    UIManagerBase::Instance->uiGamePlay->SetActiveReward(true);
    // The new player has to exist before the enemies, camera, pet and souls below are turned to
    // him.
    const Handle<Player> revived = player.Instantiate(SoulManager::LastDeathPosition(), {});
    revived->playerJoystick->SetActive(true);
    revived->playerHealthSystem->Start(revived->playerHealthSystem->ImmuneCoroutine(kImmuneSecondsAfterRevive));
    // Goes through a copy, so that a change to the holder's list during OnPlayerAlive() cannot
    // upset the loop. Empty entries and enemies without an EnemyAI are skipped.
    for (const EnemyBase* enemy : std::vector(EnemyHolderBase::instance->Enemies)) {
        if (EnemyAI* ai = enemy ? enemy->GetComponent<EnemyAI>() : nullptr) ai->OnPlayerAlive();
    }
    CameraController::Instance->SetTarget(&revived->GetObject());
    if (PetManager::instance) PetManager::instance->InstantiateSelectedPet();
    SoulManager::Instance->SetPlayer();
    Audio::PlayOnce(Sound::Load("revive"));
}

void RewardedManager::HomeBackRewarded() {
    if (Player::Instance) Player::Instance->HomeBackTeleport();
}

void RewardedManager::ResetAllTimer() {
    for (SpawnTimer* timer : FindAllInScene<SpawnTimer>()) timer->ResetTimer();
}

REGISTER_COMPONENT(RewardedManager);

}  // namespace game
