/*
 * Shows a keeper's offer and turns it into a helper at the keeper's place. `SetHelper` fills the
 * panel and `Open` arms both buttons; the first hire goes through `Buy`, later ones through an ad,
 * and both end in `Hire`. Each of these steps checks `isOffering_`, so one opening leads to one
 * hire at most.
 */
#include "game/interface/shops/ui_controller_helper.h"

#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/services/upl_event_const_table.h"
#include "game/world/town/shop_keeper.h"

namespace game {

REGISTER_COMPONENT(UIControllerHelper);

void UIControllerHelper::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_reward, btn_buy, btn_exit, txt_attackStyle, txt_name, nameText, weaponText, helperImage);
}

void UIControllerHelper::CreationStep() {
    btn_reward->OnClick.Subscribe(this, &UIControllerHelper::GetHelperWithAd);
    btn_buy->OnClick.Subscribe(this, &UIControllerHelper::Buy);
}

void UIControllerHelper::Open(bool isOpen) {
    isOffering_ = btn_buy->interactable = btn_reward->interactable = isOpen;
}

void UIControllerHelper::SetHelper(ShopKeeper& keeper, const Template<HelperBase>& offered) {
    helper = &keeper;
    helperBase = offered;
    const HelperBase& offer = *offered.Peek();
    type = offer.rewardedType;
    nameText->text = Localize("helper_name_ui", "");
    txt_name->text = Localize(offer.helperKey);
    helperImage->sprite = offer.tutorialImage;
    weaponText->text = Localize("helper_hire_ui", "");
    txt_attackStyle->text = Localize(offer.HelperAttackLocalizationKey);
    SetButtons();
}

void UIControllerHelper::SetButtons() {
    btn_buy->GetObject().SetActive(!DataManager::IsHelperTutorialDone());
    btn_reward->GetObject().SetActive(DataManager::IsHelperTutorialDone());
}

void UIControllerHelper::Buy() {
    if (!isOffering_) return;
    DataManager::SetIsHelperTutorialDone(true);
    Hire();
    UplEventConstTable::UplEvent(UplEventConstTable::helper.Format(type));
}

void UIControllerHelper::GetHelperWithAd() {
    if (isOffering_) RewardedManager::WatchRewardAd("ad_helper_" + type, {this, &UIControllerHelper::Hire});
}

void UIControllerHelper::Hire() {
    // An ad may end after the panel has closed or a hire was made, and nothing happens then.
    // `Open(false)` clears the flag before the rest, so a second call stops here.
    if (!isOffering_) return;
    Open(false);
    UIShopManager::PlayUpgradeSound();
    Start(ReplaceKeeper());
}

// The place is read first, while the keeper still stands there. `ExitHelper` comes next, as it
// looks for a keeper that is still open; the keeper is hidden a frame later, and the new helper
// appears a frame after that.
Sequence UIControllerHelper::ReplaceKeeper() {
    const Pose place = helper->GetObject().WorldPose();
    UIShopManager::instance->ExitHelper();
    co_await NextFrame();
    if (helper) helper->GetObject().SetActive(false);
    co_await NextFrame();
    HelperManager::instance->InstantiateHelper(helperBase, place.position, place.rotation);
}

}  // namespace game
