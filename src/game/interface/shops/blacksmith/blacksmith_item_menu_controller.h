// One catalogue of the blacksmith's tabbed screen: every armour or every sword as a strip of buttons, above the area
// where the chosen one is unlocked and equipped.
#pragma once

#include "game/combat/characters/item_type.h"
#include "game/interface/shops/paged_menu.h"

namespace game {

class BlacksmithButtonGroupController;
class BlacksmithItemMenuController;
class UIShopControllerBlacksmith;
struct ItemData;

class ItemButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(ItemData& item, BlacksmithItemMenuController& menu);
    // Makes it a filler of the last page, without an item.
    void InitializeForComingSoon(BlacksmithItemMenuController& menu);
    void SetUI();
    void SetWarning();
    void SetFrame(bool isSelected) { SelectFrame->SetActive(isSelected); }
    void OnButtonTap();

    Asset<ItemData> itemData;
    Handle<Button> button;
    Handle<Object> UnlockGroup, LockGroup, SelectedGroup, NonSelectedGroup, SelectFrame, WarningImage;
    Handle<Object> ComingSoonGroup, RewardWatchGroup, ArmorComingSoon, SwordComingSoon;
    Handle<Image> ItemImage;
    Handle<Text> IncreasePercantageText, RewardCountText;
    bool IsComingSoon = false;

private:
    void Join(BlacksmithItemMenuController& menu);

    Handle<BlacksmithItemMenuController> menu_;
};

class BlacksmithItemMenuController : public PagedMenu {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    // Turns to the equipped item and chooses it.
    void SetPageForCurrentItem();
    void SetPageCircles() override;
    void OnItemButtonTap(ItemButton* tapped);
    void ActivateArrowButtons(bool isActive);
    void OnScrollBegan();
    void OnScrollEnd() override;

    ItemType itemType{};
    Template<ItemButton> itemButton;
    // The lit half of each page's dot.
    std::vector<Handle<Object>> PageCircles;

    Handle<BlacksmithButtonGroupController> blacksmithButtonGroupController;
    Handle<UIShopControllerBlacksmith> uIShopControllerBlacksmith;
    std::vector<Handle<ItemButton>> itemButtons;
    int pageIndex = 0;

private:
    // By rarity, then by id.
    std::vector<ItemData*> Catalogue() const;

    float scrollStart_ = 0;
};

}  // namespace game
