// The panel of a helper keeper, who joins the player: for nothing the very first time, and for an ad ever after.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class HelperBase;
class ShopKeeper;

class UIControllerHelper : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    // The hire buttons are usable only from an opening to the next hire or closing.
    void Open(bool isOpen);
    void SetHelper(ShopKeeper& keeper, const Template<HelperBase>& offered);
    void SetButtons();

    void Buy();
    void GetHelperWithAd();

    Handle<Button> btn_reward, btn_buy, btn_exit;
    Handle<Text> txt_attackStyle, txt_name, nameText, weaponText;
    Handle<Image> helperImage;

    // The offer of the keeper who opened the panel last; `type` names it to ads and analytics.
    std::string type;
    Template<HelperBase> helperBase;
    Handle<ShopKeeper> helper;

private:
    void Hire();
    Sequence ReplaceKeeper();

    bool isOffering_ = false;
};

}  // namespace game
