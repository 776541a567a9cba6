// The three tabs of the blacksmith's other screen, which RemoteData switches off: the upgrade rows, and a catalogue
// each of armours and swords. It lies beside that screen's UIShopControllerBlacksmith.
#pragma once

#include "game/interface/shops/shop_tab.h"

namespace game {

class BlacksmithSeparetedVersion : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    // Every opening and closing comes back to the upgrades.
    void DefaultUI() { OnUpgradeButtonTap(); }
    void OnUpgradeButtonTap() { Show(*upgradeTab); }
    void OnArmorButtonTap() { Show(*armorTab); }
    void OnSwordButtonTap() { Show(*swordTab); }

    Handle<ShopTab> upgradeTab, armorTab, swordTab;

private:
    void Show(const ShopTab& shown) const;
};

}  // namespace game
