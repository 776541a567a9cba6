/*
 * Prices a full heal, offers it for gold, for an ad or for nothing, and counts the health up on
 * screen. Opening runs `SetText`, which works out `cost` and clears `isFree`, and then
 * `SetButtons`, which reads `cost` and may set `isFree`, so the order matters. Gold and ads both
 * end in `Heal`, which has `SetText` run again when the count is over.
 */
#include "game/interface/shops/ui_controller_healer.h"

#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/town/healer.h"

namespace game {

REGISTER_COMPONENT(UIControllerHealer);

namespace {

constexpr float kCountSeconds = 0.5f;

float Health() {
    return Player::Instance->playerHealthSystem->Health();
}

float FullHealth() {
    return Player::Instance->characterStats.health;
}

float HealerCost() {
    return Balance().GetHealerCost(DataManager::CurrentLevel());
}

// Matters only while the vendor's extra health is in play: with 30 of 50 points left the shield is
// worn, and the player counts as hurt even at full health.
bool IsShieldWorn() {
    return RewardedManager::IsVendorExtraHealth &&
           Player::Instance->playerHealthSystem->extraHealth < RewardedManager::vendorExtraHealth;
}

}  // namespace

void UIControllerHealer::Describe(Fields& fields) {
    UIShopController::Describe(fields);
    BIND_FIELDS(fields, btn_disable, btn_buy, btn_reward, btn_optionalReward, txt_cost, txt_health, healthBar, type);
}

void UIControllerHealer::CreationStep() {
    btn_buy->OnClick.Subscribe(this, &UIControllerHealer::BuyHeal);
    btn_reward->OnClick.Subscribe(this, &UIControllerHealer::RewardedHeal);
    btn_optionalReward->OnClick.Subscribe(this, &UIControllerHealer::RewardedHeal);
}

void UIControllerHealer::FrameStep() {
    if (!isPanelOpen || !isFree) return;
    btn_reward->interactable = btn_optionalReward->interactable = RewardedManager::isRewardedReady;
}

void UIControllerHealer::Open(bool isOpen) {
    UIShopController::Open(isOpen);
    if (!isOpen) return;
    SetText();
    SetButtons();
}

void UIControllerHealer::SetText() {
    cost = Health() == FullHealth() ? 0 : HealerCost();
    txt_cost->text = KiloFormatWithoutDot(cost);
    ShowHealth(Health(), FullHealth());
    isFree = false;
}

// The text gives the share that is missing, the bar the share that is left: at 150 of 200 the text
// reads %25 and the bar is filled to 0.75.
void UIControllerHealer::ShowHealth(float health, float fullHealth) const {
    // In doubles, so that full health never rounds to 99.
    txt_health->text = Concat("%", 100 - int(std::floor(100.0 * health / fullHealth)));
    healthBar->fillAmount = health / fullHealth;
}

void UIControllerHealer::SetButtons() {
    const bool isHurt = Health() < FullHealth() || IsShieldWorn();
    const bool isIntroduction = !TutorialManager::HealerTutorial();
    // The introduction is free, so its price is not held against the purse; the buy button then
    // stays up with the label for free, and `BuyHeal` takes no gold.
    const bool isTooDear = !isIntroduction && !Purse::CanPay(cost);
    btn_disable->GetObject().SetActive(!isHurt);
    btn_buy->GetObject().SetActive(isHurt && !isTooDear);
    btn_optionalReward->GetObject().SetActive(isHurt && !isTooDear);
    btn_reward->GetObject().SetActive(isHurt && isTooDear);
    if (isHurt && (isIntroduction || isTooDear)) {
        isFree = true;
        txt_cost->text = Localize("shop_all_free");
    }
}

void UIControllerHealer::BuyHeal() {
    // The gold may have gone elsewhere since the button was put up.
    if (!isFree && !Purse::Pay(cost)) return SetButtons();
    UplEventConstTable::UplEvent(UplEventConstTable::back_to_blood);
    Heal();
}

void UIControllerHealer::RewardedHeal() {
    RewardedManager::WatchRewardAd("ad_" + type, {this, &UIControllerHealer::Heal});
}

void UIControllerHealer::Heal() {
    if (Healer::instance) Healer::instance->SetWarning(false);
    UIShopManager::PlayUpgradeSound();
    // Both values are taken before the player is healed below, as is the start of the count. At 50
    // of 200, `healed` is 150 and the count runs from 50 to 200.
    const float full = FullHealth(), healed = full - Health();
    const auto count = [this, full](float shown) {
        if (!isFree) txt_cost->text = KiloFormat(HealerCost());
        ShowHealth(shown, full);
    };
    tween::Number(*this, Health(), full, kCountSeconds, count).OnComplete(this, [this, healed] {
        // The player may be gone by the time the count ends, and `SetText` reads the player's
        // health.
        if (Player::Instance) SetText();
        OnHealEvent.Raise(healed);
    });
    Player::Instance->playerHealthSystem->Heal(100);
    SetButtons();
}

}  // namespace game
