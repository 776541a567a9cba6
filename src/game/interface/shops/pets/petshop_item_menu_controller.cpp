/*
 * Fills the strip with pet buttons and passes the pet of a tapped one on to the detail area.
 * CreationStep finds the panel and the detail area, which FirstFrameStep and the buttons then use.
 * A button redraws itself when the gold changes, but SetUI skips this while the panel is closed,
 * so OnOpen redraws them all.
 */
#include "game/interface/shops/pets/petshop_item_menu_controller.h"

#include "game/combat/characters/pet/pet_manager.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/foundation/utilities/concat.h"
#include "game/interface/shops/pets/petshop_button_group_controller.h"
#include "game/interface/shops/pets/ui_shop_petshop.h"

namespace game {

REGISTER_COMPONENT(PetItemButton);
REGISTER_COMPONENT(PetshopItemMenuController);

void PetItemButton::Describe(Fields& fields) {
    BIND_FIELDS(fields, button, SelectFrame, WarningImage, LockImage, ChosenImage, ItemImage);
}

void PetItemButton::Initialize(PetData& pet, PetshopItemMenuController& menu) {
    petData = &pet;
    menu_ = &menu;
    GetObject().SetName(ToText(pet.type));
    // The menu has to be set by now, because SetUI asks it whether the panel is open.
    SetUI();
    button->OnClick.Subscribe(this, &PetItemButton::OnButtonTap);
    DataManager::OnCurrencyUpdate.Subscribe(this, &PetItemButton::SetUI);
}

void PetItemButton::SetUI() {
    if (!menu_->uIShopControllerPetshop->isPanelOpen) return;
    const PetData& pet = *petData;
    // A pet that can be had for an ad is within reach whatever the gold; the others need enough to
    // cover their cost.
    const bool isWithinReach = pet.IsUnlockWithRewarded || Purse::CanPay(pet.cost);
    WarningImage->SetActive(!pet.IsUnlocked() && !pet.IsWarningClick() && pet.IsReqiredLevelReach() && isWithinReach);
    ItemImage->sprite = pet.petIcon;
    LockImage->SetActive(!pet.IsUnlocked());
    ChosenImage->SetActive(IsChosen(pet));
    SetFrame(IsChosen(pet));
}

void PetItemButton::OnButtonTap() {
    if (WarningImage->IsActive()) {
        // Stored with the pet, so SetUI does not bring the warning back on the next change of the
        // gold.
        petData->SetIsWarningClick(true);
        WarningImage->SetActive(false);
    }
    menu_->OnItemButtonTap(this);
}

void PetshopItemMenuController::Describe(Fields& fields) {
    PagedMenu::Describe(fields);
    BIND_FIELDS(fields, itemButton);
}

void PetshopItemMenuController::CreationStep() {
    PagedMenu::CreationStep();
    petshopButtonGroupController = GetComponentInChildren<PetshopButtonGroupController>();
    uIShopControllerPetshop = GetComponentInParents<UIShopControllerPetshop>();
}

void PetshopItemMenuController::FirstFrameStep() {
    // A multimap keeps pets of equal cost, where a map would drop all but one of them.
    std::multimap<float, PetData*> byCost;
    for (PetData* pet : PetManager::instance->PetDatas) byCost.emplace(pet->cost, pet);
    for (const auto& [cost, pet] : byCost) {
        itemButtons.emplace_back(itemButton.Instantiate(ButtonsParent))->Initialize(*pet, *this);
    }
    FitStrip();

    PetData* chosen = PetManager::instance->CurrentPetData();
    petshopButtonGroupController->Initialize(chosen ? *chosen : *itemButtons.at(0)->petData);
    uIShopControllerPetshop->OnOpen.Subscribe(this, [this] {
        SetCurrentItemInBegining();
        for (PetItemButton* button : itemButtons) button->SetUI();
    });
}

void PetshopItemMenuController::SetCurrentItemInBegining() {
    for (PetItemButton* button : itemButtons) {
        // Goes past the button's own OnButtonTap, so opening the panel does not mark a warning as
        // seen.
        if (IsChosen(*button->petData)) OnItemButtonTap(button);
    }
}

void PetshopItemMenuController::OnItemButtonTap(PetItemButton* tapped) {
    if (!tapped) return;
    for (PetItemButton* button : itemButtons) button->SetFrame(button == tapped);
    petshopButtonGroupController->Initialize(*tapped->petData);
}

void PetshopItemMenuController::OnScrollEnd() {
    // Halts the glide first, as it could carry the strip off the page it is about to be placed on.
    ScrollRect->StopMovement();
    ButtonsParent->SetLocalPosition(PlaceOf(float(NearestPage(Scrolled()))));
}

}  // namespace game
