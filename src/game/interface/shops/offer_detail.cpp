#include "game/interface/shops/offer_detail.h"

#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"

namespace game {

namespace {

constexpr float kTooDearAlpha = 0.5f;

}  // namespace

void OfferDetail::Describe(Fields& fields) {
    BIND_FIELDS(fields, UnlockGroup, SelectedImage, LockGroup, UnlockButtonGroup, CurrnecyNotEnoughImage,
                RewardedButtonGroup, ReachLevelGroup, SelectButton, UnlockButton, RewardedButton,
                LegendaryRewardedWatchText, ReachLevelText, UnlockAmountText, BuyText);
}

void OfferDetail::CreationStep() {
    SelectButton->OnClick.Subscribe(this, &OfferDetail::OnSelectButtonTap);
    UnlockButton->OnClick.Subscribe(this, &OfferDetail::OnUnlockButtonTap);
    RewardedButton->OnClick.Subscribe(this, &OfferDetail::OnRewardedButtonTap);
}

void OfferDetail::RefreshListeners() {
    DataManager::SetCurrency(DataManager::Currency());
}

void OfferDetail::FollowGold() {
    if (DataManager::OnCurrencyUpdate.IsSubscribed(this, &OfferDetail::SetUI)) return;
    DataManager::OnCurrencyUpdate.Subscribe(this, &OfferDetail::SetUI);
}

void OfferDetail::ShowOwnership(bool isUnlocked, bool isInUse) const {
    UnlockGroup->SetActive(isUnlocked);
    LockGroup->SetActive(!isUnlocked);
    ReachLevelGroup->SetActive(false);
    SelectButton->GetObject().SetActive(!isInUse);
    SelectedImage->SetActive(isInUse);
}

void OfferDetail::ShowPrice(float price) const {
    const bool isAffordable = DataManager::Currency() >= price;
    UnlockButton->GetObject().SetActive(isAffordable);
    CurrnecyNotEnoughImage->SetActive(!isAffordable);
    UnlockAmountText->text = KiloFormat(price);
    UnlockAmountText->color = BuyText->color = Color::White().WithAlpha(isAffordable ? 1 : kTooDearAlpha);
}

void OfferDetail::ShowRequiredLevel(int level) const {
    UnlockButtonGroup->SetActive(false);
    RewardedButtonGroup->SetActive(false);
    ReachLevelGroup->SetActive(true);
    ReachLevelText->text = Localize("ui_blacksmith_item_unlock", level);
}

}  // namespace game
