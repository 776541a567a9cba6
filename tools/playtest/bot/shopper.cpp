/*
 * Decides which keepers are worth a visit and works their panels once they are open. WantsToVisit
 * and UsePanel share NextPurchase and the same test for souls, so he walks to an upgrade shop only
 * when its panel would give him something to do. UsePanel does about one thing per call and looks
 * at everything anew on the next, so prices and levels are current for each purchase. When nothing
 * is left to do, it taps the exit.
 */
#include "tools/playtest/bot/shopper.h"

#include "engine/physics/collider.h"
#include "engine/ui/widgets.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/interface/rewards/ui_vendor_controller.h"
#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"
#include "game/interface/shops/magic/ui_shop_controller_magician.h"
#include "game/interface/shops/pets/ui_shop_petshop.h"
#include "game/interface/shops/ui_controller_healer.h"
#include "game/interface/shops/ui_controller_helper.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/interface/shops/ui_shop_soulkeeper.h"
#include "game/world/town/healer.h"
#include "game/world/town/helper_keeper.h"
#include "game/world/town/shop.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kHurtShare = 0.7f;

// The most that a row may cost, as a multiple of the next sword's price; 0 for one that is of no use.
float Worth(const UIShopContent& row) {
    if (dynamic_cast<const UIShopContentSoulkeeper*>(&row)) return 1;
    if (const auto* skill = dynamic_cast<const UIShopContentMagician*>(&row)) {
        // A limit of 0 rules out every row that costs anything, so only selected skills are paid
        // for.
        return skill->skillScriptable->IsSelected() ? 1 : 0;
    }
    if (const auto* pet = dynamic_cast<const UIShopContentPetshop*>(&row)) {
        if (!Player::Instance->pet) return 0;
        // With the next sword at 1000, attack power may cost up to 700 and any other pet upgrade
        // up to 200, which keeps most of the money for the sword.
        return pet->upgradeType == PetUpgradeType::petAttackPower ? 0.7f : 0.2f;
    }
    // Other rows, the blacksmith's among them, have no limit; Urgency alone sets their order.
    return INFINITY;
}

// Lower is bought first: the piece of equipment that lags most, and of equals the sword.
float Urgency(const UIShopContent& row) {
    const auto* piece = dynamic_cast<const UIShopContentBlacksmith*>(&row);
    // The sword counts as one and a half levels lower. At level 5 it scores 3.5 and goes before a
    // piece at level 4, but after one at level 3. The half rules out a tie between them.
    return float(row.GetLevel()) - (piece && piece->itemType == ItemType::sword ? 1.5f : 0);
}

UIShopContent* NextPurchase(const UIShopController& panel) {
    // The price of the next sword is the yardstick in every shop, not just at the blacksmith's, so
    // the limits grow with the sword's level.
    const float swordPrice = Balance().GetArmorUpgradeCost(DataManager::SwordLevel(), ItemType::sword);
    UIShopContent* best = nullptr;
    for (UIShopContent* row : panel.shopContents) {
        if (!row->CheckUpdateAvailable() || row->GetUpgradeCost() > Worth(*row) * swordPrice) continue;
        // Strictly less, so of equally urgent rows the first listed wins. The result is null when
        // no row qualifies.
        if (!best || Urgency(*row) < Urgency(*best)) best = row;
    }
    return best;
}

// Makes one move toward buying the row. True can mean that only its tab was opened, with the
// purchase left to a later call; false makes UsePanel tap the exit.
bool Buy(Fingers& fingers, const UIShopContent& row) {
    if (!row.GetObject().IsShown()) {
        const auto tabs = row.GetComponentInParents<UIShopController>(true)->GetComponentsInChildren<ShopTab>();
        const auto tab =
            std::ranges::find_if(tabs, [&](ShopTab* t) { return row.GetObject().IsInside(*t->contentGroup); });
        return tab != tabs.end() && fingers.Tap((*tab)->btn_tab);
    }
    if (fingers.Tap(row.btn_enable)) return true;
    // The tap failed either because the button is disabled, which scrolling cannot help, or
    // because it is out of sight or covered. Only the second is worth a scroll and another try.
    if (!row.btn_enable->IsUsable()) return false;
    fingers.ScrollTo(row.GetObject());
    return fingers.Tap(row.btn_enable);
}

bool IsHurt() {
    const Player& player = *Player::Instance;
    // With full health at 200, he counts as hurt below 140.
    return player.healthSystemBase->Health() < player.characterStats.health * kHurtShare;
}

}  // namespace

bool Shopper::WantsToVisit(const ShopKeeper& keeper) const {
    // A keeper whose shop is still locked is passed over, so nothing below has to deal with a
    // closed shop.
    if (!keeper.IsLive() || (keeper.shop && !keeper.shop->IsOpen())) return false;
    if (const auto* healer = dynamic_cast<const Healer*>(&keeper)) {
        const float price = Balance().GetHealerCost(DataManager::CurrentLevel());
        return healer->collider->IsLive() && IsHurt() && Purse::CanPay(price);
    }
    if (dynamic_cast<const HelperKeeper*>(&keeper)) {
        // He wants a helper only when he has none, and then only if he watches ads or the helper
        // tutorial is still to be done.
        return !Player::Instance->helperBase && (fingers_.WatchesAds() || !DataManager::IsHelperTutorialDone());
    }
    if (keeper.shopController.As<UIShopControllerSoulkeeper>() && DataManager::Soul() >= 1) return true;
    // A soul keeper with less than one soul to sell also ends up here and is judged by its
    // upgrades. Any keeper that gets this far with upgrades allowed must have a shopController.
    return buysUpgrades && NextPurchase(*keeper.shopController);
}

bool Shopper::UsePanel() {
    const UIShopManager* town = UIShopManager::instance;
    if (!town) return false;

    // The exit button being in sight is what tells that the vendor's page is open.
    if (IsInSight(town->btn_exitVendor->GetObject())) {
        const auto offers = town->vendor->GetComponentsInChildren<UIVendorButton>();
        const auto takeFree = [this](UIVendorButton* offer) {
            return !offer->isReward && fingers_.Tap(offer->selectButton);
        };
        // any_of stops at the first offer that takes the tap, so one call takes at most one.
        // Offers marked isReward are left alone, and he leaves when no other can be tapped.
        if (!std::ranges::any_of(offers, takeFree)) fingers_.Tap(town->btn_exitVendor);
        return true;
    }

    if (const UIControllerHelper& hire = *town->helperShop; IsInSight(hire.btn_exit->GetObject())) {
        // Paying is tried first, then the ad if he watches ads, and only when neither button takes
        // a tap does he leave.
        if (!fingers_.Tap(hire.btn_buy) && !(fingers_.WatchesAds() && fingers_.Tap(hire.btn_reward)))
            fingers_.Tap(hire.btn_exit);
        return true;
    }

    for (const UIShopController* panel : town->GetComponentsInChildren<UIShopController>()) {
        if (!panel->isPanelOpen) continue;
        // Its buttons move while it slides in.
        if (tween::IsTweening(panel->GetObject())) return true;
        // Selling comes before buying here. It returns true even if the tap did not land, so he
        // stays at the panel and tries again while a soul is left.
        if (panel == town->soulkeeperShop && DataManager::Soul() >= 1) {
            fingers_.Tap(town->soulkeeperShop->btn_sellSoul);
            return true;
        }
        // When the healer's button takes no tap, the code below finds a purchase or closes the
        // panel, so he does not get stuck in front of it.
        if (panel == town->healerShop && fingers_.Tap(town->healerShop->btn_buy)) return true;
        const UIShopContent* row = buysUpgrades ? NextPurchase(*panel) : nullptr;
        // With upgrades switched off the row is null, and the panel is closed at once.
        if (!row || !Buy(fingers_, *row)) fingers_.Tap(panel->btn_exit);
        return true;
    }
    return false;
}

}  // namespace playtest
