// The row of one skill in the magic shop. Its first level unlocks the skill, which can then be put into a slot.
#pragma once

#include "game/interface/shops/ui_shop_content.h"

namespace game {

struct SkillScriptable;

class UIShopContentMagician : public UIShopContent {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    void SetData(SkillScriptable& skill);
    void SelectSkill();
    void SetButtons() override;

    int GetLevel() const override;
    int GetMaxLevel() const override;
    float GetUpgradeCost() const override;

    // With true from the select button; with false after the first level, when it should take a slot only if one is
    // empty.
    Event<UIShopContentMagician&, bool> OnSkillSelect;

    Asset<SkillScriptable> skillScriptable;
    Handle<Button> btn_select, btn_selected, btn_locked;
    Handle<Text> txt_buy;
    // The buy button is the one on offer.
    bool isUpgrade = false;
    // The damage that the next level adds, as it is shown.
    std::string value_x;

protected:
    void SetTexts() override;
    void UpgradeLevel() override;
    void ReportPurchase() const override;
    void AfterUpgrade(Payment payment) override;
    std::string DescribeGain() override;
    std::string DescribeValue(int levelsAhead) const override;
    const ShopUpgradeColorInfo& TierColors() const override;
    int TierSize() const override { return 4; }

private:
    float Damage(int levelsAhead) const;
};

// Has the player take up the skills that are selected now.
void RebuildPlayerSkills();

}  // namespace game
