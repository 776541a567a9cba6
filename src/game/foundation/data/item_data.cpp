/*
 * Stores the player's progress with the catalogue's items and looks up an item's bonus. ItemData
 * holds authored fields alone; its setters can be const because they write to saved values, whose
 * keys are built from the item's type and Id.
 */
#include "game/foundation/data/item_data.h"

#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/singleton.h"

namespace game {
namespace {

// Two items of one type must not share an Id, or they would share their progress. Changing an
// item's type or Id leaves its old progress behind under the old key.
SavedFlag Unlocked(const ItemData& item) {
    return SavedFlag(Concat("itemUnlockKey", item.itemType, item.Id));
}
SavedInt AdsWatched(const ItemData& item) {
    return SavedInt(Concat("legendaryRewardCountKey", item.itemType, item.Id));
}
SavedFlag BadgeTapped(const ItemData& item) {
    return SavedFlag(Concat("warningClickKey", item.itemType, item.Id));
}

}  // namespace

REGISTER_COMPONENT(ItemManager);

void ItemData::Describe(Fields& fields) {
    BIND_FIELDS(fields, itemType, Id, itemRareType, EffectIncreasePercantage, UnlockLevelAmount, UnlockCurrencyAmount,
                IsUnlockWithReward, IsLegendaryItem, RewardCountToUnlock, ItemImage);
}

bool ItemData::IsUnlock() const {
    // The default item needs no saved flag, and SetIsUnlock(false) does not lock it.
    return isDefault() || Unlocked(*this).Get();
}
void ItemData::SetIsUnlock(bool value) const {
    Unlocked(*this).Set(value);
}

bool ItemData::IsReqiredLevelReach() const {
    // An UnlockLevelAmount of 5 is met from CurrentLevel 4 on.
    return DataManager::CurrentLevel() >= UnlockLevelAmount - 1;
}

int ItemData::LegendaryRewardWatchCount() const {
    return AdsWatched(*this).Get();
}
void ItemData::SetLegendaryRewardWatchCount(int count) const {
    AdsWatched(*this).Set(count);
}

bool ItemData::IsWarningClick() const {
    return BadgeTapped(*this).Get();
}
void ItemData::SetIsWarningClick(bool value) const {
    BadgeTapped(*this).Set(value);
}

void ItemManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, ItemDatas);
}

void ItemManager::CreationStep() {
    ClaimInstance(Instance, this);
}

int ItemManager::GetItemPercentage(ItemType itemType, int itemID) const {
    for (const ItemData* item : ItemDatas) {
        // The first match counts, so a later duplicate has no effect.
        if (item->itemType == itemType && item->Id == itemID) return item->EffectIncreasePercantage;
    }
    return 0;
}

}  // namespace game
