/*
 * Keeps a shop's saved state and shows the look that matches it. CreationStep ties the shop to its
 * keeper and settles whether it is open from the start; SetLock then turns on either the locked or
 * the unlocked object. The saved values are each stored under a prefix plus `key`, so two shops
 * with the same key would share them.
 */
#include "game/world/town/shop.h"

#include "game/foundation/saves/saved.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/town/shop_keeper.h"
#include "game/world/town/shop_keepers.h"
#include "game/world/town/shop_unlocker.h"

namespace game {

REGISTER_COMPONENT(Shop);

void Shop::Describe(Fields& fields) {
    BIND_FIELDS(fields, shopType, locked, unlocked, building, shopKeeper, shopIcon, key, defaultCost, isDefault,
                tutorialItemCost, tutorialOrder, tutorialText);
}

void Shop::CreationStep() {
    shopKeeper->shop = this;
    if (shopKeeper.As<SoulKeeper>() && TutorialManager::SellSoul()) {
        // Default means open without payment, and -1 overrides whatever place in the tutorial the
        // map gave him.
        isDefault = true;
        tutorialOrder = -1;
    }
    shopUnlocker = GetComponentInChildren<ShopUnlocker>(true);
    // This is the authored level: the smith raises his own only later, so a starting sword skips no tutorial.
    if (shopKeeper->tutorialItemLevel > 0) SetIsUpgradeTutorialDone(true);
}

void Shop::SetLock() {
    unlocked->SetActive(IsOpen());
    locked->SetActive(!IsOpen());
}

std::string Shop::GetLocalizeTextKey() const {
    switch (shopType) {
        case ShopType::SoulKeeper: return "shop_soul_name";
        case ShopType::Blacsmith: return "shop_black_name";
        case ShopType::MagicStore: return "shop_magic_name";
        case ShopType::PetShop: return "shop_pet_name";
    }
    return {};
}

bool Shop::IsUnlocked() const {
    return SavedFlag("isUnlocked" + key).Get();
}

// Doesn't touch the look: SetLock has to run afterwards to swap the objects.
void Shop::SetIsUnlocked(bool isUnlocked) {
    SavedFlag("isUnlocked" + key).Set(isUnlocked);
}

// Gives defaultCost until SetCost has saved a value.
float Shop::Cost() const {
    return SavedFloat("cost" + key, defaultCost).Get();
}

void Shop::SetCost(float cost) {
    SavedFloat("cost" + key).Set(cost);
}

bool Shop::isUpgradeTutorialDone() const {
    return SavedFlag("UpgradeTutorial_" + key).Get();
}

void Shop::SetIsUpgradeTutorialDone(bool isDone) {
    SavedFlag("UpgradeTutorial_" + key).Set(isDone);
}

}  // namespace game
