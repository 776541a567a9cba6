/*
 * Runs the vendor's offer: one buff is taken first, then the others may be offered for an ad
 * before he leaves. A tap goes through BeginGetReward() to GetReward(), which applies the buff and
 * raises OnRewardClicked. The controller answers by disabling its buttons and starting
 * OfferMoreOrLeave(), which opens the second round or sends the vendor away. The two classes use
 * isReward differently: on a button it means that the buff costs an ad, on the controller that the
 * second round has begun.
 */
#include "game/interface/rewards/ui_vendor_controller.h"

#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_items.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/town/vendor.h"

namespace game {
namespace {

constexpr float kFirstIsAdChance = 0.65f;
constexpr float kAnnouncementSeconds = 2.5f;
constexpr float kSecondsBeforeSecondOffer = 0.05f, kSecondsBeforeLeaving = 1;

}  // namespace

void UIVendorButton::Describe(Fields& fields) {
    BIND_FIELDS(fields, vendorRewardType, btn_reward, selectButton, text, iconDisable, selectedImage, particle);
}

void UIVendorButton::CreationStep() {
    btn_reward->OnClick.Subscribe(this, &UIVendorButton::BeginGetReward);
    selectButton->OnClick.Subscribe(this, &UIVendorButton::BeginGetReward);
    // Buttons begin as free offers; SetReward() later turns some into ad offers.
    btn_reward->GetObject().SetActive(false);
    iconDisable->SetActive(false);
    selectedImage->SetActive(false);
}

// Also undoes SetDisable(), which the second round relies on to bring back buttons from the first.
void UIVendorButton::SetReward() {
    isReward = true;
    selectButton->GetObject().SetActive(false);
    btn_reward->GetObject().SetActive(true);
    btn_reward->interactable = true;
    iconDisable->SetActive(false);
    selectedImage->SetActive(false);
}

void UIVendorButton::SetDisable() {
    selectButton->GetObject().SetActive(false);
    btn_reward->interactable = false;
    iconDisable->SetActive(true);
    selectedImage->SetActive(true);
}

void UIVendorButton::BeginGetReward() {
    // Ends in 1 for an ad and 0 for a free pick. The same name serves as the ad's placement or as
    // the event sent for a free pick.
    const std::string name = UplEventConstTable::vendor_lv_id_IsAd.Format(vendorRewardType, isReward ? 1 : 0);
    if (isReward) return RewardedManager::WatchRewardAd(name, {this, &UIVendorButton::GetReward});
    UplEventConstTable::UplEvent(name);
    GetReward();
}

void UIVendorButton::GetReward() {
    ApplyBuff();
    // Marks the buff as taken on this level, which lets it outlast an unforced
    // ResetVendorRewards() there.
    RewardedManager::lastVendorLevel = DataManager::CurrentLevel();
    if (TutorialManager::instance) TutorialManager::instance->SetTutorialText(text.key, kAnnouncementSeconds);
    SetDisable();
    if (const Player* player = Player::Instance) {
        particle.Instantiate(player->posParticle->Position());
        // Comes after ApplyBuff(), so that the outfit is updated with the new multipliers in
        // place.
        player->playerItems->UpdateOutfit(false);
    }
    OnRewardClicked.Raise(vendorRewardType);
}

// Assigns fixed values and adds nothing up, so taking the same buff again does not stack. It needs
// a living manager, which it uses without a check.
void UIVendorButton::ApplyBuff() const {
    const RewardedManager& rewards = *RewardedManager::instance;
    switch (vendorRewardType) {
        case VendorRewardType::attackSpeed:
            RewardedManager::vendorAttackSpeedMultiplier = rewards.maxVendorAttackSpeedMultiplier;
            break;
        case VendorRewardType::attackPower:
            RewardedManager::vendorAttackMultiplier = rewards.maxVendorAttackMultiplier;
            RewardedManager::vendorSwordScaleMultiplier = rewards.maxVendorSwordScaleMultiplier;
            break;
        case VendorRewardType::health:
            RewardedManager::IsVendorExtraHealth = true;
            if (const Player* player = Player::Instance) {
                // The size was set by CreateVendor(); it is put in place before the healing that
                // follows.
                player->playerHealthSystem->extraHealth = RewardedManager::vendorExtraHealth;
                player->playerHealthSystem->Heal(100);
            }
            break;
    }
}

void UIVendorController::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_info);
}

void UIVendorController::CreationStep() {
    vendorButtons = GetComponentsInChildren<UIVendorButton>();
    for (UIVendorButton* button : vendorButtons)
        button->OnRewardClicked.Subscribe(this, &UIVendorController::OnVendorUsed);
}

void UIVendorController::FirstFrameStep() {
    txt_info->text = Localize("vendor_popup_1");
    // The first button costs an ad with a chance of 0.65, and the others share the rest evenly:
    // with three buttons, 0.175 for each of the last two. An empty list makes at() throw.
    vendorButtons.at(Random.Value() <= kFirstIsAdChance ? 0 : Random.Range(1, int(vendorButtons.size())))->SetReward();
}

void UIVendorController::OnVendorUsed(VendorRewardType vendorRewardType) {
    // Disabling the whole row at once keeps a second buff from being tapped before the next round
    // opens.
    for (UIVendorButton* button : vendorButtons) button->SetDisable();
    OnVendorUsedEvent.Raise();
    UIShopManager::PlayUpgradeSound();
    Start(OfferMoreOrLeave(vendorRewardType));
}

Sequence UIVendorController::OfferMoreOrLeave(VendorRewardType taken) {
    co_await Seconds(kSecondsBeforeSecondOffer);
    // On the second pass the flag is already set, so the vendor leaves after one more buff.
    if (RemoteData::REVIEW_MODE || isReward) {
        co_await Seconds(kSecondsBeforeLeaving);
        if (vendor) vendor->Exit();
        co_return;
    }
    isReward = true;
    txt_info->text = Localize("vendor_popup_2");
    for (UIVendorButton* button : vendorButtons) {
        // The buff already taken stays disabled, while the rest come back as ad offers.
        if (button->vendorRewardType != taken) button->SetReward();
    }
}

REGISTER_COMPONENT(UIVendorButton);
REGISTER_COMPONENT(UIVendorController);

}  // namespace game
