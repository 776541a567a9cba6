// The soul keeper's panel, where souls become gold, and its one row, which enlarges the soul bag.
#pragma once

#include "game/interface/shops/ui_shop_controller.h"

namespace game {

class SoundHolder;

class UIShopContentSoulkeeper : public UIShopContent {
public:
    int GetLevel() const override;
    int GetMaxLevel() const override;
    float GetUpgradeCost() const override;

    // The capacity that the next level adds, as it is shown.
    std::string Addvalue;

protected:
    void SetTexts() override;
    void UpgradeLevel() override;
    void ReportPurchase() const override;
    std::string DescribeGain() override;
    std::string DescribeValue(int levelsAhead) const override;
    const ShopUpgradeColorInfo& TierColors() const override;
    bool IsBuyingAllowed() const override;
};

class UIShopControllerSoulkeeper : public UIShopController {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void DestroyStep() override;

    // Closing settles a running sale at once.
    void Open(bool isOpen) override;
    void SetButtons() override;

    // Sells every soul in the bag, counting them out over a moment. Does nothing while a sale runs.
    void SellSoul();
    // After an ad, taps the sell button at the doubled rate.
    void RewardedSell();

    // As a sale begins, with the number of souls.
    Event<float> OnSoulSold;

    Handle<Button> btn_sellSoul, btn_soldSoul, btn_rewardedSell;
    Handle<Text> txt_soul, txt_gold, txt_plainGold, txt_rewardedGold, sellX2Text;
    Handle<SoundHolder> SoulSellSound;

private:
    // Each step trades only its own part, so gold and souls may come and go by other ways meanwhile.
    struct Sale {
        float souls = 0, goldPerSoul = 0;
        float soulsTaken = 0;
    };

    void SellDoubled();
    void Trade(float share);
    void EndSale();

    std::optional<Sale> sale_;
    Tween counting_, glowSequence_;
    Template<Image> glow_;
    bool isRewardTextSet_ = false;
    bool isSellWithRewarded_ = false;
};

}  // namespace game
