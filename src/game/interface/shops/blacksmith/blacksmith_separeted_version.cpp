/*
 * Subscribes the three tab buttons and keeps one tab selected at a time, with every change passing
 * through Show.
 */
#include "game/interface/shops/blacksmith/blacksmith_separeted_version.h"

#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"

namespace game {

REGISTER_COMPONENT(BlacksmithSeparetedVersion);

void BlacksmithSeparetedVersion::Describe(Fields& fields) {
    BIND_FIELDS(fields, upgradeTab, armorTab, swordTab);
}

void BlacksmithSeparetedVersion::FirstFrameStep() {
    upgradeTab->btn_tab->OnClick.Subscribe(this, &BlacksmithSeparetedVersion::OnUpgradeButtonTap);
    armorTab->btn_tab->OnClick.Subscribe(this, &BlacksmithSeparetedVersion::OnArmorButtonTap);
    swordTab->btn_tab->OnClick.Subscribe(this, &BlacksmithSeparetedVersion::OnSwordButtonTap);
    NeedComponent<UIShopControllerBlacksmith>().OnOpen.Subscribe(this, &BlacksmithSeparetedVersion::DefaultUI);
    // Sets the starting tab at once, without waiting for the next OnOpen.
    DefaultUI();
}

// Tabs are compared by address, so the argument must be one of the three; any other would leave
// all of them unselected.
void BlacksmithSeparetedVersion::Show(const ShopTab& shown) const {
    for (const ShopTab* tab : {upgradeTab, armorTab, swordTab}) tab->SetSelected(tab == &shown);
}

}  // namespace game
