/*
 * Takes payment for a locked shop and opens it. Paying has two steps that the caller makes apart:
 * GiveMoney lowers the price, which the Shop holds, and redraws the label, then UpdateMoney
 * punches the pad and looks whether the price is paid off. The pad keeps no copy of the price, so
 * label and test both read the Shop.
 */
#include "game/world/town/shop_unlocker.h"

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/world/town/shop.h"

namespace game {

REGISTER_COMPONENT(ShopUnlocker);

namespace {

constexpr float kPunch = 0.2f, kPunchSeconds = 0.2f;
constexpr Vec3 kOpeningBounce{-0.15f, 0.25f, -0.15f};
constexpr float kOpeningSeconds = 0.5f;

}  // namespace

void ShopUnlocker::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_cost, collider, unlockable, notUnlockable, youCantUnlockText, shopNameText, unlockEffect_);
}

void ShopUnlocker::CreationStep() {
    shop = GetComponentInParents<Shop>();
    // Contact follows the `unlockable` object: a pad that starts with it inactive stays
    // untouchable until SetUnlockable.
    collider->SetEnabled(unlockable->IsActive());
}

void ShopUnlocker::FirstFrameStep() {
    SetMoneyToText(GetCost());
    youCantUnlockText->text = Localize("town_ui_unlock_shop");
    shopNameText->text = Localize(shop->GetLocalizeTextKey());
}

void ShopUnlocker::SetMoneyToText(float money) {
    txt_cost->text = money != 0 ? KiloFormat(money) : Localize("shop_all_free");
}

float ShopUnlocker::GetCost() const {
    return shop->Cost();
}

void ShopUnlocker::GiveMoney(float money) {
    shop->SetCost(GetCost() - money);
    SetMoneyToText(GetCost());
}

void ShopUnlocker::UpdateMoney() {
    // Landings in quick succession share one punch instead of stacking them.
    if (!punch_.IsActive()) punch_ = tween::PunchScale(GetObject(), Vec3::One() * kPunch, kPunchSeconds);
    // With 0.4 left the shop opens, with 1 it does not. The IsUnlocked test keeps later landings
    // from raising OnUnlock again.
    if (shop->IsUnlocked() || GetCost() >= 1) return;
    shop->SetIsUnlocked(true);
    shop->SetLock();
    tween::PunchScale(*shop->building, kOpeningBounce, kOpeningSeconds);
    PlayOnce("unlock");
    if (unlockEffect_) unlockEffect_.Instantiate(shop->Position());
    OnUnlock.Raise();
}

void ShopUnlocker::SetUnlockable() {
    unlockable->SetActive(true);
    notUnlockable->SetActive(false);
    collider->SetEnabled(true);
}

}  // namespace game
