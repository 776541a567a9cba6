/*
 * Finds the widgets of the detail area and turns ownership, price and required level into which of
 * them are shown. A subclass supplies SetUI and the three tap handlers that CreationStep wires to
 * the buttons. Within SetUI, ShowOwnership has to go before ShowRequiredLevel, because the first
 * hides the level notice and the second puts it up in place of the gold and ad groups.
 */
#include "game/interface/shops/offer_detail.h"

#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/shops/named_parts.h"

namespace game {

namespace {

constexpr float kTooDearAlpha = 0.5f;

}  // namespace

void OfferDetail::Describe(Fields& fields) {
    BIND_FIELDS(fields, LegendaryRewardedWatchText);
    // The parts of Shops/Parts/PagedMenu.
    const NamedParts parts(*this, fields);
    parts.Take(UnlockGroup, "Owned");
    parts.Take(SelectButton, "Choose");
    parts.Take(SelectedImage, "Chosen");
    parts.Take(LockGroup, "ForSale");
    parts.Take(UnlockButtonGroup, "ForGold");
    parts.Take(UnlockButton, "Unlock");
    parts.Take(CurrnecyNotEnoughImage, "TooDear");
    parts.Take(BuyText, "BuyText");
    parts.Take(UnlockAmountText, "Price/Amount");
    // Group and button are one object: the first handle switches it on and off, the second reaches
    // its Button component.
    parts.Take(RewardedButtonGroup, "ForAd");
    parts.Take(RewardedButton, "ForAd");
    parts.Take(ReachLevelGroup, "ReachLevel");
    parts.Take(ReachLevelText, "Needed");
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
    // Subscribing again on a repeated call would run SetUI several times for one change, so such a
    // call does nothing.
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
    const bool isAffordable = Purse::CanPay(price);
    UnlockButton->GetObject().SetActive(isAffordable);
    CurrnecyNotEnoughImage->SetActive(!isAffordable);
    UnlockAmountText->text = KiloFormat(price);
    // Price and caption share one colour: white at full opacity when the gold suffices, at half
    // when it does not.
    UnlockAmountText->color = BuyText->color = Color::White().WithAlpha(isAffordable ? 1 : kTooDearAlpha);
}

void OfferDetail::ShowRequiredLevel(int level) const {
    UnlockButtonGroup->SetActive(false);
    RewardedButtonGroup->SetActive(false);
    ReachLevelGroup->SetActive(true);
    ReachLevelText->text = Localize("ui_blacksmith_item_unlock", level);
}

}  // namespace game
