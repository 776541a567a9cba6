/*
 * Shows the state of one chosen item and carries out its three actions: equip, buy with gold, or
 * earn with ads. Initialize stores the item, and SetUI derives every group's visibility from it,
 * with null meaning "coming soon". Both ways of unlocking end in Unlock, which also equips the
 * piece. The worn id lives in DataManager, so that is where the equipped state is compared and
 * changed.
 */
#include "game/interface/shops/blacksmith/blacksmith_button_group_controller.h"

#include "game/foundation/data/item_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/foundation/utilities/concat.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/shops/ui_shop_manager.h"

namespace game {

REGISTER_COMPONENT(BlacksmithButtonGroupController);

namespace {

// Only a sword or an armour is worn by id.
void SetTypesCurrentIdToItemId(const ItemData& item) {
    if (item.itemType == ItemType::sword) DataManager::SetSwordId(item.Id);
    if (item.itemType == ItemType::armor) DataManager::SetArmorId(item.Id);
}

void Unlock(const ItemData& item) {
    item.SetIsUnlock(true);
    SetTypesCurrentIdToItemId(item);
}

}  // namespace

// The ids are kept per type, so an id means something only together with its type.
int GetTypesCurrentId(ItemType type) {
    if (type == ItemType::sword) return DataManager::SwordId();
    return type == ItemType::armor ? DataManager::ArmorId() : 0;
}

std::string DescribeWatchCount(const ItemData& item) {
    return Concat("<color=#F3FF00>", item.LegendaryRewardWatchCount(), "</color>/", item.RewardCountToUnlock);
}

void BlacksmithButtonGroupController::Describe(Fields& fields) {
    OfferDetail::Describe(fields);
    BIND_FIELDS(fields, RewardedWatchCountGroup, ComingSoonGroup, WatchCountButton);
}

void BlacksmithButtonGroupController::CreationStep() {
    OfferDetail::CreationStep();
    WatchCountButton->OnClick.Subscribe(this, &BlacksmithButtonGroupController::OnRewardedButtonTap);
}

void BlacksmithButtonGroupController::Initialize(ItemData* item) {
    itemData = item;
    SetUI();
    FollowGold();
}

// Must cope with a null item, so each flag tests the pointer first. A plain item gets the gold
// group or the ad group, depending on IsUnlockWithReward; a legendary one gets neither, and its
// counter group waits for the required level.
void BlacksmithButtonGroupController::SetUI() {
    const ItemData* item = itemData;
    const bool isLegendary = item && item->IsLegendaryItem;
    const bool isPlain = item && !isLegendary;
    ShowOwnership(item && item->IsUnlock(), item && item->Id == GetTypesCurrentId(item->itemType));
    ComingSoonGroup->SetActive(!item);
    UnlockButtonGroup->SetActive(isPlain && !item->IsUnlockWithReward);
    RewardedButtonGroup->SetActive(isPlain && item->IsUnlockWithReward);
    RewardedWatchCountGroup->SetActive(isLegendary && item->IsReqiredLevelReach());
    // The groups are already set for a missing item; the texts below need a real one.
    if (!item) return;
    ShowPrice(float(item->UnlockCurrencyAmount));
    LegendaryRewardedWatchText->text = DescribeWatchCount(*item);
    if (!item->IsReqiredLevelReach()) ShowRequiredLevel(item->UnlockLevelAmount);
}

void BlacksmithButtonGroupController::OnSelectButtonTap() {
    SetTypesCurrentIdToItemId(*itemData);
    RefreshListeners();
}

void BlacksmithButtonGroupController::OnUnlockButtonTap() {
    const ItemData& item = *itemData;
    // Handed to Pay as a callback, so that unlocking stays tied to the payment. A false result
    // just redraws the area.
    const auto unlock = [&item] {
        UIShopManager::PlayUpgradeSound();
        Unlock(item);
    };
    // The gold may have gone elsewhere since the button was put up.
    if (!Purse::Pay(float(item.UnlockCurrencyAmount), unlock)) SetUI();
}

void BlacksmithButtonGroupController::OnRewardedButtonTap() {
    const ItemData& item = *itemData;
    // The number of the ad about to be watched: with two behind it, a legendary item sends "3".
    // For a plain item the part is empty and the event name ends in an underscore.
    const std::string ordinal = item.IsLegendaryItem ? ToText(item.LegendaryRewardWatchCount() + 1) : "";
    // Captures the item itself and not itemData, so choosing another item before the ad ends does
    // not move the reward to that one.
    const auto reward = [&item] {
        UIShopManager::PlayUpgradeSound();
        if (item.IsLegendaryItem) item.SetLegendaryRewardWatchCount(item.LegendaryRewardWatchCount() + 1);
        // The count was raised just above. With RewardCountToUnlock at 3, a count going from 2 to
        // 3 unlocks the item, while 1 to 2 only records progress. A plain item unlocks after one
        // ad.
        if (!item.IsLegendaryItem || item.LegendaryRewardWatchCount() >= item.RewardCountToUnlock) Unlock(item);
        RefreshListeners();
    };
    RewardedManager::WatchRewardAd(Concat("ad_x_", item.itemType, "_", item.Id, "_", ordinal), {this, reward});
}

}  // namespace game
