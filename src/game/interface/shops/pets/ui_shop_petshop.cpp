/*
 * Runs the pet panel: rows that train a pet's power or speed, a display of its picture and name,
 * and the tabs. Rows and display get their pet from TrainedPet, so they show the first pet while
 * none is chosen. A row's SetButtons has to run before its levels and costs mean anything, because
 * it is what fills currentPetData. The panel knows two reasons for a warning, an upgrade on offer
 * and a pet that the gold covers, and shows each on its own tab.
 */
#include "game/interface/shops/pets/ui_shop_petshop.h"

#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/combat/characters/pet/pet_manager.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/shops/pets/petshop_button_group_controller.h"
#include "game/interface/shops/pets/petshop_item_menu_controller.h"
#include "game/services/upl_event_const_table.h"

namespace game {

REGISTER_COMPONENT(UIShopContentPetshop);
REGISTER_COMPONENT(UIPetshopTabs);
REGISTER_COMPONENT(UIPetShopPetInfoContorller);
REGISTER_COMPONENT(UIShopControllerPetshop);

namespace {

// The chosen pet, or the first one while none is chosen; null in a scene without pets.
PetData* TrainedPet() {
    if (!PetManager::instance) return nullptr;
    PetData* chosen = PetManager::instance->CurrentPetData();
    return chosen ? chosen : PetManager::instance->PetDatas.at(0).Get();
}

}  // namespace

void UIShopContentPetshop::Describe(Fields& fields) {
    UIShopContent::Describe(fields);
    BIND_FIELDS(fields, upgradeType);
}

void UIShopContentPetshop::EnableStep() {
    SetButtons();
    UpdateProgress();
}

void UIShopContentPetshop::SetButtons() {
    // Looked up afresh each time, as another pet may have been chosen since. Without a pet the row
    // is left as it was.
    currentPetData = TrainedPet();
    if (!currentPetData) return;
    UIShopContent::SetButtons();
    SetInfo();
}

int UIShopContentPetshop::GetLevel() const {
    if (!currentPetData) return 0;
    return IsPower() ? currentPetData->attackPowerLevel() : currentPetData->attackSpeedLevel();
}

int UIShopContentPetshop::GetMaxLevel() const {
    return currentPetData ? currentPetData->maxPetLevel : 0;
}

float UIShopContentPetshop::GetUpgradeCost() const {
    if (!currentPetData) return 0;
    return IsPower() ? Balance().GetPetPowerUpgradeCost(GetLevel(), currentPetData->attackCostBase)
                     : Balance().GetPetSpeedUpgradeCost(GetLevel(), currentPetData->speedCostBase);
}

void UIShopContentPetshop::SetTexts() {
    contentNameText->text = Localize(IsPower() ? "wheel_sping_reward_attackpower" : "wheel_sping_reward_attackspeed");
}

void UIShopContentPetshop::UpgradeLevel() {
    if (IsPower()) {
        currentPetData->SetAttackPowerLevel(GetLevel() + 1);
    } else {
        currentPetData->SetAttackSpeedLevel(GetLevel() + 1);
    }
    // Besides the stored level, the pet that is out with the player is refreshed. With none out,
    // the level is just stored.
    if (Pet* pet = Player::Instance->pet) {
        pet->UpdatePower(false);
        pet->petAI->UpdateDelay();
    }
}

void UIShopContentPetshop::ReportPurchase() const {
    using Names = UplEventConstTable;
    Names::UplEvent((IsPower() ? Names::shop_pet_power : Names::shop_pet_speed).Format(currentPetData->type));
    Names::UplEvent((IsPower() ? Names::gold_pet_powerlv : Names::gold_pet_speedlv).Format(currentPetData->type));
}

std::string UIShopContentPetshop::DescribeGain() {
    if (!IsPower()) return Localize("ui_shop_attack_speed_amount", "0.01");
    // The gain is the step between two levels: if the damage would go from 12 to 15, the text
    // names 3.
    const float gain = PetDamage(*currentPetData, GetLevel() + 1) - PetDamage(*currentPetData, GetLevel());
    return Localize("ui_shop_attack_amount", KiloFormat(gain));
}

std::string UIShopContentPetshop::DescribeValue(int levelsAhead) const {
    if (!currentPetData) return {};
    // Zero levels ahead is the present value and one is the value after the next purchase: at
    // level 4 these are levels 4 and 5.
    const int level = GetLevel() + levelsAhead;
    return IsPower() ? KiloFormat(PetDamage(*currentPetData, level)) : DescribePetDelay(*currentPetData, level);
}

const ShopUpgradeColorInfo& UIShopContentPetshop::TierColors() const {
    return UpgradeManager::instance->upgradeData->PetUpgradeColors;
}

void UIPetshopTabs::Describe(Fields& fields) {
    ShopTab::Describe(fields);
    BIND_FIELDS(fields, PetshopTab);
}

void UIPetshopTabs::FirstFrameStep() {
    tabNameText->text = Localize(isUpgradePanel() ? "shop_upgrade" : "ui_shop_pet");
}

void UIPetShopPetInfoContorller::Describe(Fields& fields) {
    BIND_FIELDS(fields, currentPetImage, currentPetName, nameText);
}

void UIPetShopPetInfoContorller::FirstFrameStep() {
    SetUI();
    DataManager::OnPetIdChanged.Subscribe(this, &UIPetShopPetInfoContorller::SetUI);
}

void UIPetShopPetInfoContorller::SetUI() {
    const PetData* pet = TrainedPet();
    if (!pet) return;
    currentPetImage->sprite = pet->petIcon;
    currentPetName->text = PetName(*pet);
    nameText->text = Localize("helper_name_ui", "");
}

void UIShopControllerPetshop::Describe(Fields& fields) {
    UIShopController::Describe(fields);
    BIND_FIELDS(fields, PetshopTabs, petshopItemMenuController);
}

void UIShopControllerPetshop::FirstFrameStep() {
    for (const Handle<UIPetshopTabs>& tab : PetshopTabs) {
        // The handle is copied into the lambda, which outlives the loop variable.
        tab->btn_tab->OnClick.Subscribe(this, [this, tab] { OpenTab(*tab); });
    }
    // OpenTab takes the pet tab without conditions but may refuse the upgrade tab, so starting
    // here makes sure that a tab is open.
    OpenTab(Tab(PetshopTabType::Pet));
    SetButtons();
}

void UIShopControllerPetshop::OpenTab(UIPetshopTabs& tab) {
    // Without a chosen pet the upgrade tab stays shut and the tab that was open remains so. This
    // also covers the call in Open, which asks for the upgrade tab each time.
    if (tab.isUpgradePanel() && !PetManager::instance->CurrentPetData()) return;
    for (UIPetshopTabs* each : PetshopTabs) each->SetSelected(each == &tab);
    SelectedPetShopTab = &tab;
}

void UIShopControllerPetshop::Open(bool isOpen) {
    for (UIShopContent* row : shopContents) row->UpdateProgress();
    OpenTab(Tab(PetshopTabType::Upgrade));
    UIShopController::Open(isOpen);
}

void UIShopControllerPetshop::SetButtons() {
    UIShopController::SetButtons();
    // The base's version is called by its class name because the override also counts affordable
    // pets, which would light the upgrade tab with no upgrade on offer.
    Tab(PetshopTabType::Upgrade).SetWarning(UIShopController::CheckUpdateAvailable());
    Tab(PetshopTabType::Pet).SetWarning(IsAnyPetAffordable());
}

bool UIShopControllerPetshop::CheckUpdateAvailable() const {
    return UIShopController::CheckUpdateAvailable() || IsAnyPetAffordable();
}

bool UIShopControllerPetshop::IsAnyPetAffordable() const {
    // The buttons are made in the menu's FirstFrameStep; until then the list is empty and the
    // answer is false. A pet counts here even if the warning on its own button has been tapped
    // away.
    return std::ranges::any_of(petshopItemMenuController->itemButtons, [](const PetItemButton* button) {
        const PetData& pet = *button->petData;
        return !pet.IsUnlocked() && pet.IsReqiredLevelReach() && Purse::CanPay(pet.cost);
    });
}

}  // namespace game
