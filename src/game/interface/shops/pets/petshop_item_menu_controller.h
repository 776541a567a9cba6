// The pet tab: a strip with a button for every pet, the cheapest first, above the area where the one that is looked at
// is unlocked and chosen.
#pragma once

#include "game/interface/shops/paged_menu.h"

namespace game {

class PetshopButtonGroupController;
class PetshopItemMenuController;
class UIShopControllerPetshop;
struct PetData;

class PetItemButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(PetData& pet, PetshopItemMenuController& menu);
    void SetUI();
    void SetFrame(bool isSelected) { SelectFrame->SetActive(isSelected); }
    void OnButtonTap();

    Asset<PetData> petData;
    Handle<Button> button;
    Handle<Object> SelectFrame, WarningImage, LockImage, ChosenImage;
    Handle<Image> ItemImage;

private:
    Handle<PetshopItemMenuController> menu_;
};

class PetshopItemMenuController : public PagedMenu {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    // Looks at the chosen pet, if there is one.
    void SetCurrentItemInBegining();
    void OnItemButtonTap(PetItemButton* tapped);
    void OnScrollEnd() override;

    Template<PetItemButton> itemButton;
    Handle<PetshopButtonGroupController> petshopButtonGroupController;
    Handle<UIShopControllerPetshop> uIShopControllerPetshop;
    std::vector<Handle<PetItemButton>> itemButtons;
};

}  // namespace game
