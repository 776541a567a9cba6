/*
 * Sells the souls in the bag for gold and describes the row that raises the bag's capacity. A sale
 * exists as long as sale_ holds a value: SellSoul fills it, a tween calls Trade with a growing
 * share, and EndSale clears it. SetButtons listens to DataManager::OnSoulUpdate and redraws labels
 * and buttons from the souls that are left. The rewarded path sets the rate and then raises the
 * click of the plain sell button, so both kinds of sale share one course.
 */
#include "game/interface/shops/ui_shop_soulkeeper.h"

#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/ui_glow_effect.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

REGISTER_COMPONENT(UIShopContentSoulkeeper);
REGISTER_COMPONENT(UIShopControllerSoulkeeper);

namespace {

// The count-out takes this long whatever the number of souls.
constexpr float kSaleSeconds = 0.7f;

}  // namespace

int UIShopContentSoulkeeper::GetLevel() const {
    return DataManager::SoulCapacityLevel();
}

int UIShopContentSoulkeeper::GetMaxLevel() const {
    return UpgradeManager::instance->upgradeData->maxSoulUpgrade;
}

float UIShopContentSoulkeeper::GetUpgradeCost() const {
    return Balance().GetSoulCapacityUpgradeCost(GetLevel());
}

void UIShopContentSoulkeeper::SetTexts() {
    contentNameText->text = Localize("shop_soul_capacity");
}

void UIShopContentSoulkeeper::UpgradeLevel() {
    DataManager::SetSoulCapacityLevel(GetLevel() + 1);
}

void UIShopContentSoulkeeper::ReportPurchase() const {
    UplEventConstTable::UplEvent(UplEventConstTable::shop_soul_addamount);
    UplEventConstTable::UplEvent(UplEventConstTable::gold_soullv_addamount.Format(Addvalue));
}

// Leaves the formatted gain in Addvalue, which ReportPurchase puts into its second event. That
// event therefore carries the gain as this method last computed it. With capacities of 100 now and
// 150 at the next level, the gain is 50.
std::string UIShopContentSoulkeeper::DescribeGain() {
    Addvalue = KiloFormat(Balance().GetSoulCapacity(GetLevel() + 1) - Balance().GetSoulCapacity(GetLevel()));
    return Localize("shop_soul_addamount", Addvalue);
}

std::string UIShopContentSoulkeeper::DescribeValue(int levelsAhead) const {
    return KiloFormat(Balance().GetSoulCapacity(GetLevel() + levelsAhead));
}

const ShopUpgradeColorInfo& UIShopContentSoulkeeper::TierColors() const {
    return UpgradeManager::instance->upgradeData->SoulUpgradeColors;
}

bool UIShopContentSoulkeeper::IsBuyingAllowed() const {
    return TutorialManager::SoulSellable() || TutorialManager::UnlockShop();
}

void UIShopControllerSoulkeeper::Describe(Fields& fields) {
    UIShopController::Describe(fields);
    BIND_FIELDS(fields, btn_sellSoul, btn_soldSoul, btn_rewardedSell, txt_soul, txt_gold, txt_plainGold,
                txt_rewardedGold, sellX2Text, SoulSellSound, glow_);
}

void UIShopControllerSoulkeeper::CreationStep() {
    UIShopController::CreationStep();
    btn_sellSoul->OnClick.Subscribe(this, &UIShopControllerSoulkeeper::SellSoul);
    btn_rewardedSell->OnClick.Subscribe(this, &UIShopControllerSoulkeeper::RewardedSell);
}

void UIShopControllerSoulkeeper::FirstFrameStep() {
    DataManager::OnSoulUpdate.Subscribe(this, &UIShopControllerSoulkeeper::SetButtons);
    glowSequence_ = SweepGlow(AddGlow(btn_rewardedSell->GetObject(), glow_));
    sellX2Text->text = Localize("shop_soul_sell") + " X2";
    SetButtons();
}

void UIShopControllerSoulkeeper::FrameStep() {
    // Set again each frame, because an ad can become ready at any time. The check of sale_ keeps
    // this from undoing the lock that SellSoul puts on the button.
    btn_rewardedSell->interactable = RewardedManager::isRewardedReady && !sale_;
}

void UIShopControllerSoulkeeper::DestroyStep() {
    // The tween can't finish once the object is gone, so the untraded rest of the sale is settled
    // here.
    if (sale_) Trade(1);
}

void UIShopControllerSoulkeeper::Open(bool isOpen) {
    if (!isOpen) counting_.Complete();
    UIShopController::Open(isOpen);
    // With the first flag cleared, the next SetButtons writes the doubled price afresh, even if
    // the last sale was a plain one.
    isRewardTextSet_ = isSellWithRewarded_ = false;
}

void UIShopControllerSoulkeeper::SetButtons() {
    UIShopController::SetButtons();
    const float souls = DataManager::Soul();
    btn_rewardedSell->GetObject().SetActive(souls > 0 && !RemoteData::REVIEW_MODE);
    btn_sellSoul->GetObject().SetActive(souls > 0);
    btn_soldSoul->GetObject().SetActive(souls <= 0);

    // With 200 souls, 0.5 gold per soul and a multiplier of 1, the plain labels show 100. A
    // maximum rewarded multiplier of 2 makes the rewarded label show 200.
    const float worth = souls * Balance().goldPerSoul;
    txt_soul->text = KiloFormat(souls);
    txt_gold->text = txt_plainGold->text = KiloFormat(worth * RewardedManager::soulCostMultiplier);
    // The doubled price stands still while the souls are sold at the plain one.
    if (isRewardTextSet_ && !isSellWithRewarded_) return;
    txt_rewardedGold->text = KiloFormat(worth * RewardedManager::instance->maxRewardedSoulCostMultiplier);
    isRewardTextSet_ = true;
}

void UIShopControllerSoulkeeper::SellSoul() {
    if (sale_) return;
    // Amount and rate are fixed here for the whole sale. Souls that arrive during the count stay
    // in the bag, and a later change of the multiplier doesn't touch this sale.
    sale_ = Sale{DataManager::Soul(), Balance().goldPerSoul * RewardedManager::soulCostMultiplier};
    btn_sellSoul->interactable = btn_rewardedSell->interactable = false;
    SetSweeping(glowSequence_, false);
    OnSoulSold.Raise(sale_->souls);
    counting_ = tween::Number(*this, 0, 1, kSaleSeconds, [this](float share) {
                    Trade(share);
                    SoulSellSound->PlaySound();
                }).OnComplete(this, &UIShopControllerSoulkeeper::EndSale);
    SetButtons();
}

// The share is the part of the whole sale that is due by now, not the part since the last step. Of
// 10 souls, a share of 0.25 makes 2 due and trades 2, 0.5 makes 5 due and trades 3, and 1 trades
// the last 5.
void UIShopControllerSoulkeeper::Trade(float share) {
    // Whole souls until the last step, so that no rounding adds up.
    const float due = share < 1 ? std::floor(sale_->souls * share) : sale_->souls;
    // The exchange stores the new total and returns the earlier one, so each soul is paid for
    // once.
    const float souls = due - std::exchange(sale_->soulsTaken, due);
    DataManager::SetCurrency(DataManager::Currency() + souls * sale_->goldPerSoul);
    // The lower bound matters when souls have left the bag by another way during the sale.
    DataManager::SetSoul(std::max(0.f, DataManager::Soul() - souls));
}

void UIShopControllerSoulkeeper::EndSale() {
    sale_.reset();
    RewardedManager::instance->SoulCostRewarded(false);
    btn_sellSoul->interactable = btn_rewardedSell->interactable = true;
    SetSweeping(glowSequence_, true);
}

void UIShopControllerSoulkeeper::RewardedSell() {
    RewardedManager::WatchRewardAd("ad_more_soul_cost", {this, &UIShopControllerSoulkeeper::SellDoubled});
}

// The rate must be switched before the click is raised, since SellSoul reads the multiplier once
// at its start. The flag lets SetButtons count the doubled price down along with the souls.
void UIShopControllerSoulkeeper::SellDoubled() {
    isSellWithRewarded_ = true;
    RewardedManager::instance->SoulCostRewarded(true);
    btn_sellSoul->OnClick.Raise();
}

}  // namespace game
