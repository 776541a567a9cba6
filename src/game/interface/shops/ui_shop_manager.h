// The router of the town's panels, one for each level scene. Every panel is active from the start, below the screen's
// edge; a keeper has it slid in and out, and its close button comes back here as that keeper's exit.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

class HelperBase;
class ShopKeeper;
class SoundHolder;
class UIControllerHealer;
class UIControllerHelper;
class UIShopController;
class UIShopControllerBlacksmith;
class UIShopControllerMagician;
class UIShopControllerPetshop;
class UIShopControllerSoulkeeper;

class UIShopManager : public Component {
public:
    static inline Handle<UIShopManager> instance;

    // Silent in a scene without a router.
    static void PlayUpgradeSound();
    static void PlayOpenSound();
    static void PlayCloseSound();

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void OpenBlacksmith(bool isOpen);
    void OpenMagician(bool isOpen);
    void OpenSoulKeeper(bool isOpen);
    void OpenPetshop(bool isOpen);
    void OpenHealer(bool isOpen);
    void OpenHelper(bool isOpen, ShopKeeper& helper, const Template<HelperBase>& helperBase);
    // `OnComplete` runs when the slide is over.
    void OpenVendor(bool isOpen, Callback OnComplete = {});

    void ExitBlacksmith();
    void ExitMagician();
    void ExitSoulKeeper();
    void ExitPetshop();
    void ExitHealer();
    void ExitHelper();
    void ExitVendor();

    // The one of the two screens that is in play.
    UIShopControllerBlacksmith& BlacksmithController() const;

    // Siblings of the panels, which move to their local positions.
    Handle<Object> appearPos, appearPosBanner, disappearPos;
    Handle<UIShopControllerBlacksmith> blacksmithShop, blacksmithShopSeparateVersion;
    Handle<UIShopControllerMagician> magicShop;
    Handle<UIShopControllerSoulkeeper> soulkeeperShop;
    Handle<UIShopControllerPetshop> petshop;
    Handle<UIControllerHealer> healerShop;
    Handle<UIControllerHelper> helperShop;
    Handle<Object> vendor;
    Handle<Button> btn_exitVendor;
    Handle<SoundHolder> UpgradeSound, CloseSound, OpenSound;

private:
    void OpenShop(UIShopController& shop, bool isOpen);
    Tween Slide(Object& panel, bool isOpen);
};

}  // namespace game
