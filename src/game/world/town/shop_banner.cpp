/*
 * Fills in the icon and the name from the Shop found among their parents. On its first frame the
 * banner hands itself to the shop's keeper, who from then on hides it during visits and switches
 * its marker through SetMarker.
 */
#include "game/world/town/shop_banner.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/text/localization.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_keeper.h"

namespace game {

REGISTER_COMPONENT(ShopBanner);
REGISTER_COMPONENT(ShopSign);

namespace {

constexpr float kPulse = 1.2f, kPulseSeconds = 0.5f;

}  // namespace

void ShopBanner::Describe(Fields& fields) {
    BIND_FIELDS(fields, sprite_icon, marker);
}

void ShopBanner::FirstFrameStep() {
    const Shop& shop = NeedComponentInParents<Shop>();
    shop.shopKeeper->shopBanner = this;
    if (shop.shopIcon) sprite_icon->sprite = shop.shopIcon;
    if (!marker) return;
    // Grows to 1.2 times its authored size in half a second and shrinks back in the next, so one
    // pulse takes a second.
    tween::Scale(*marker, marker->LocalScale() * kPulse, kPulseSeconds).SetEase(Ease::Linear).SetYoyo(Tween::kForever);
}

void ShopBanner::SetMarker(bool isActive) {
    if (marker) marker->SetActive(isActive);
}

void ShopSign::Describe(Fields& fields) {
    BIND_FIELDS(fields, shopNameText);
}

void ShopSign::FirstFrameStep() {
    shopNameText->text = Localize(NeedComponentInParents<Shop>().GetLocalizeTextKey());
}

}  // namespace game
