// The blacksmith's panel, with one row for each piece of equipment. The hero's look and stats follow every upgrade.
#pragma once

#include "game/combat/characters/item_type.h"
#include "game/interface/shops/ui_shop_controller.h"

namespace game {

class UIShopContentBlacksmith : public UIShopContent {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;

    void SetInfo() override;
    int GetLevel() const override;
    int GetMaxLevel() const override;
    float GetUpgradeCost() const override;

    ItemType itemType{};
    // The attack that a sword's next level adds, as it is shown; empty on other rows.
    std::string speedPart_x;

protected:
    void SetTexts() override;
    void UpgradeLevel() override;
    void ReportPurchase() const override;
    std::string DescribeGain() override;
    std::string DescribeValue(int levelsAhead) const override;
    const ShopUpgradeColorInfo& TierColors() const override;

private:
    // The sword has two names.
    ItemType Slot() const { return itemType == ItemType::sword1 ? ItemType::sword : itemType; }
    Sequence RefreshNextFrame();

    // The name of its pictures, less the number of the shape that the hero wears.
    std::string portraits_;
};

class UIShopControllerBlacksmith : public UIShopController {
public:
    void FirstFrameStep() override { SetButtons(); }
};

}  // namespace game
