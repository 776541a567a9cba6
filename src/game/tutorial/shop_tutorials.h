// What takes over a shop's panel at the first visit: it leads the hand from button to button through one purchase.
// Each sits on its panel's object.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

class BlacksmithItemMenuController;
class Shop;
class UIShopContent;
class UIShopContentMagician;
struct ItemData;
struct SkillScriptable;

class UIShopTutorial : public Component {
public:
    virtual void BeginTutorial(Shop& taught);
    // Marks the station done, gives the panel back and shows the station's parting words.
    virtual void EndTutorial();

    Handle<Shop> shop;

protected:
    template <class Self>
    void GuideTo(Button* button, void (Self::*next)()) {
        GuideTo({button}, Callback(static_cast<Self*>(this), next));
    }
    static void GuideTo(std::vector<Handle<Button>> buttons, Callback next);
    void MarkDone() const;
    // The first upgrade row of the panel.
    UIShopContent& FirstRow() const;
};

class UIBlacksmithShopTutorial : public UIShopTutorial {
public:
    void BeginTutorial(Shop& taught) override;
    void EndTutorial() override;
};

// For the blacksmith's tabbed screen: an upgrade, then the catalogue's tab, an item and its unlock button.
class UIBlacksmithSeparatedShopTutorial : public UIBlacksmithShopTutorial {
public:
    void Describe(Fields& fields) override;
    void BeginTutorial(Shop& taught) override;

    Handle<Button> btn_tab;
    Asset<ItemData> tutorialItem;
    Handle<BlacksmithItemMenuController> blacksmithItemMenuController;

private:
    void ChangeTab();
    Sequence ChooseItem();
    void UnlockItem();
};

class UIMagicShopTutorial : public UIShopTutorial {
public:
    void Describe(Fields& fields) override;
    void BeginTutorial(Shop& taught) override;

    Asset<SkillScriptable> skillScriptable;

private:
    void SelectSkill();

    Handle<UIShopContentMagician> contentMagician_;
};

// The first pet's button, its unlock button, the upgrade tab, one upgrade.
class UIPetshopTutorial : public UIShopTutorial {
public:
    void BeginTutorial(Shop& taught) override;

private:
    void BuyItemSet();
    void ChangeTab();
    void UpgradePet();
};

class UISoulkeeperShopTutorial : public UIShopTutorial {
public:
    void BeginTutorial(Shop& taught) override;
    void EndTutorial() override;
};

}  // namespace game
