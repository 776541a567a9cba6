// The healer's panel: a full heal for gold, for an ad, or for nothing until his introduction is over.
#pragma once

#include "game/interface/shops/ui_shop_controller.h"

namespace game {

class UIControllerHealer : public UIShopController {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;

    void Open(bool isOpen) override;
    void SetText();
    void SetButtons() override;

    void BuyHeal();
    void RewardedHeal();
    void Heal();

    // When the panel has counted a heal out, with the health restored.
    Event<float> OnHealEvent;

    // Nothing to heal; for gold; for an ad in place of gold; for an ad beside gold.
    Handle<Button> btn_disable, btn_buy, btn_reward, btn_optionalReward;
    Handle<Text> txt_cost, txt_health;
    Handle<Image> healthBar;
    float cost = 0;
    // The heal costs no gold now.
    bool isFree = false;
    // The ending of its ad placement.
    std::string type = "healer";

private:
    void ShowHealth(float health, float fullHealth) const;
};

}  // namespace game
