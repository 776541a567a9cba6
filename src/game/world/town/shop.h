// One station of the town: a building site with a pad to pay on, or the open shop with its keeper.
#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace game {

class ShopKeeper;
class ShopUnlocker;

enum class ShopType { SoulKeeper, Blacsmith, MagicStore, PetShop };

class Shop : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override { SetLock(); }

    // Shows the look that fits the saved state.
    void SetLock();
    // Paid for, or open from the start.
    bool IsOpen() const { return isDefault || IsUnlocked(); }
    std::string GetLocalizeTextKey() const;

    // Its steps of the tutorial, which are in tutorial/station_steps.cpp: to the pad, and from there into the panel;
    // or, once it is unlocked, to the keeper.
    void UnlockShopTutorial();
    void BeginUpgradeItemTutorial();
    void UpgradeItemTutorial1();
    void ShopTutorialContinue();

    bool IsUnlocked() const;
    void SetIsUnlocked(bool isUnlocked);
    // The gold still to pay.
    float Cost() const;
    void SetCost(float cost);
    bool isUpgradeTutorialDone() const;
    void SetIsUpgradeTutorialDone(bool isDone);

    ShopType shopType = ShopType::SoulKeeper;
    Handle<Object> locked, unlocked;
    // The open shop's house, which bounces as it is unveiled.
    Handle<Object> building;
    Handle<ShopUnlocker> shopUnlocker;
    Handle<ShopKeeper> shopKeeper;
    Sprite shopIcon;
    // The ending of its saved keys.
    std::string key;
    float defaultCost = 0;
    bool isDefault = false;
    float tutorialItemCost = 0;
    // -1 leaves the station out of the tutorial.
    int tutorialOrder = -1;
    std::string tutorialText;
};

}  // namespace game
