// The magic shop's panel: a row for every skill of the catalogue, under the tab of its element, and the slots that hold
// the skills the player casts. The rows exist from the panel's creation on.
#pragma once

#include "game/combat/skills/skill_scriptable.h"
#include "game/interface/shops/magic/ui_shop_content_magician.h"
#include "game/interface/shops/shop_tab.h"
#include "game/interface/shops/ui_shop_controller.h"

namespace game {

class UISelectedSkillBackground;

class UIMagicShopTab : public ShopTab {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    SkillType skillType{};
};

class UIShopControllerMagician : public UIShopController {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    void Open(bool isOpen) override;
    void SetButtons() override;
    void OpenTab(UIMagicShopTab& tab);

    // Without `isSelect`, only into an empty slot.
    void SelectSkill(UIShopContentMagician& row, bool isSelect);
    // The first empty slot; when all are full, each in turn.
    int GetSelectedSkillIndex();
    // After a skill has left its slot.
    void UpdateSpecificContent(const SkillScriptable& skill);
    // Null for a skill without a row.
    UIShopContentMagician* GetSkillContent(const SkillScriptable* skill) const;

    Template<UIShopContentMagician> skillContentUI;
    std::vector<Handle<UIMagicShopTab>> magicShopTabs;
    Handle<UIMagicShopTab> selectedMagicShopTab;
    Handle<ScrollView> scrollRect;
    std::vector<Handle<UISelectedSkillBackground>> selectedSkillsBackgrounds;
    int nextSkillBackgroundToSet = 0;

private:
    UIMagicShopTab* TabOf(SkillType element) const;
    void FlyIcon(const Image& from, const Object& to);

    Template<Image> flyingIcon_;
};

}  // namespace game
