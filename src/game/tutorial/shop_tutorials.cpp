/*
 * Takes the player through one purchase in a shop by chaining buttons: each step gives the
 * tutorial manager the next button and the method that follows it. The base BeginTutorial has to
 * run first in every variant, because MarkDone and EndTutorial read the shop it stores. A chain
 * normally finishes in EndTutorial, which marks the station done and ends the manager's step. Some
 * variants mark the station earlier, so that it counts even if the rest of the chain is never
 * reached.
 */
#include "game/tutorial/shop_tutorials.h"

#include "engine/ui/widgets.h"
#include "game/combat/characters/pet/pet_manager.h"
#include "game/foundation/data/item_data.h"
#include "game/foundation/data/pet_data.h"
#include "game/interface/shops/blacksmith/blacksmith_button_group_controller.h"
#include "game/interface/shops/blacksmith/blacksmith_item_menu_controller.h"
#include "game/interface/shops/magic/ui_shop_content_magician.h"
#include "game/interface/shops/magic/ui_shop_controller_magician.h"
#include "game/interface/shops/pets/petshop_button_group_controller.h"
#include "game/interface/shops/pets/petshop_item_menu_controller.h"
#include "game/interface/shops/pets/ui_shop_petshop.h"
#include "game/interface/shops/ui_shop_soulkeeper.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/town/shop.h"

namespace game {
namespace {

constexpr int kLastStationsOrder = 2;
constexpr float kPartingWordsSeconds = 2;

UIShopControllerPetshop& PetPanel(const Component& tutorial) {
    return tutorial.NeedComponent<UIShopControllerPetshop>();
}

}  // namespace

REGISTER_COMPONENT(UIBlacksmithShopTutorial);
REGISTER_COMPONENT(UIBlacksmithSeparatedShopTutorial);
REGISTER_COMPONENT(UIMagicShopTutorial);
REGISTER_COMPONENT(UIPetshopTutorial);
REGISTER_COMPONENT(UISoulkeeperShopTutorial);

void UIShopTutorial::BeginTutorial(Shop& taught) {
    shop = &taught;
}

void UIShopTutorial::EndTutorial() {
    MarkDone();
    TutorialManager::instance->EndStep();
    // A station without parting words leaves the tutorial text alone.
    if (!shop->tutorialText.empty())
        TutorialManager::instance->SetTutorialText(shop->tutorialText, kPartingWordsSeconds);
}

void UIShopTutorial::GuideTo(std::vector<Handle<Button>> buttons, Callback next) {
    TutorialManager::instance->GuideTo(std::move(buttons), std::move(next));
}

// Stations of order 0 or 1 set only their own flag, while order 2 also unlocks all shops. Chains
// that mark early come here again through EndTutorial and pass the same values.
void UIShopTutorial::MarkDone() const {
    shop->SetIsUpgradeTutorialDone(true);
    if (shop->tutorialOrder == kLastStationsOrder) TutorialManager::SetAllShopsUnlocked(true);
}

UIShopContent& UIShopTutorial::FirstRow() const {
    return NeedComponentInChildren<UIShopContent>(true);
}

void UIBlacksmithShopTutorial::BeginTutorial(Shop& taught) {
    UIShopTutorial::BeginTutorial(taught);
    // EndTutorial is virtual, so the pointer to the base method still calls the override of the
    // actual object.
    GuideTo(FirstRow().btn_enable, &UIShopTutorial::EndTutorial);
}

// The tabbed screen inherits this, so its longer chain raises the unlock flag too, but only at its
// end.
void UIBlacksmithShopTutorial::EndTutorial() {
    TutorialManager::SetUnlockShop(true);
    UIShopTutorial::EndTutorial();
}

void UIBlacksmithSeparatedShopTutorial::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_tab, tutorialItem, blacksmithItemMenuController);
}

void UIBlacksmithSeparatedShopTutorial::BeginTutorial(Shop& taught) {
    // Calls the base directly and skips the parent's version, which would guide the same button
    // straight to EndTutorial.
    UIShopTutorial::BeginTutorial(taught);
    GuideTo(FirstRow().btn_enable, &UIBlacksmithSeparatedShopTutorial::ChangeTab);
}

void UIBlacksmithSeparatedShopTutorial::ChangeTab() {
    // The upgrade alone completes the station; the catalogue steps that follow are extra.
    MarkDone();
    GuideTo({btn_tab}, {this, [this] { Start(ChooseItem()); }});
}

Sequence UIBlacksmithSeparatedShopTutorial::ChooseItem() {
    // The catalogue makes its buttons on its first frame.
    co_await NextFrame();
    for (const ItemButton* item : blacksmithItemMenuController->itemButtons) {
        if (item->itemData == tutorialItem)
            co_return GuideTo(item->button, &UIBlacksmithSeparatedShopTutorial::UnlockItem);
    }
    // Reached when the catalogue does not hold the item. Ending here keeps the player from waiting
    // for a button that does not exist.
    EndTutorial();
}

void UIBlacksmithSeparatedShopTutorial::UnlockItem() {
    GuideTo(blacksmithItemMenuController->blacksmithButtonGroupController->UnlockButton, &UIShopTutorial::EndTutorial);
}

void UIMagicShopTutorial::Describe(Fields& fields) {
    BIND_FIELDS(fields, skillScriptable);
}

void UIMagicShopTutorial::BeginTutorial(Shop& taught) {
    UIShopTutorial::BeginTutorial(taught);
    UIShopControllerMagician& panel = NeedComponent<UIShopControllerMagician>();
    contentMagician_ = panel.GetSkillContent(skillScriptable);
    // With no row for the skill there is nothing to teach, so the station is marked and the step
    // ended without parting words.
    if (!contentMagician_) {
        MarkDone();
        return TutorialManager::instance->EndStep();
    }
    // The tab with the skill's type is opened first, so that the row is on the open page when the
    // hand is sent to it.
    for (UIMagicShopTab* tab : panel.magicShopTabs) {
        if (tab->skillType == skillScriptable->skillType) panel.OpenTab(*tab);
    }
    // Stays raised only until the first button has been pressed; SelectSkill lowers it.
    TutorialManager::instance->isTutorialActive = true;
    GuideTo(contentMagician_->btn_enable, &UIMagicShopTutorial::SelectSkill);
}

void UIMagicShopTutorial::SelectSkill() {
    TutorialManager::instance->isTutorialActive = false;
    // A skill that is already selected needs no second press, so the lesson ends here.
    if (skillScriptable->IsSelected()) return EndTutorial();
    GuideTo(contentMagician_->btn_select, &UIShopTutorial::EndTutorial);
}

void UIPetshopTutorial::BeginTutorial(Shop& taught) {
    UIShopTutorial::BeginTutorial(taught);
    const PetData* firstPet = PetManager::instance->PetDatas.at(0);
    // A pet that is already unlocked cannot be bought again, so the station is marked done without
    // a lesson or parting words.
    if (firstPet->IsUnlocked()) {
        MarkDone();
        return TutorialManager::instance->EndStep();
    }
    for (const PetItemButton* item : PetPanel(*this).petshopItemMenuController->itemButtons) {
        if (item->petData == firstPet) GuideTo(item->button, &UIPetshopTutorial::BuyItemSet);
    }
}

void UIPetshopTutorial::BuyItemSet() {
    // Marked as soon as the pet has been chosen, so the station counts even if the player leaves
    // before the unlock or the upgrade.
    MarkDone();
    GuideTo(PetPanel(*this).petshopItemMenuController->petshopButtonGroupController->UnlockButton,
            &UIPetshopTutorial::ChangeTab);
}

void UIPetshopTutorial::ChangeTab() {
    GuideTo(PetPanel(*this).Tab(PetshopTabType::Upgrade).btn_tab, &UIPetshopTutorial::UpgradePet);
}

void UIPetshopTutorial::UpgradePet() {
    // The upgrade row is looked up only now, after the tab button has been pressed.
    GuideTo(FirstRow().btn_enable, &UIShopTutorial::EndTutorial);
}

void UISoulkeeperShopTutorial::BeginTutorial(Shop& taught) {
    UIShopTutorial::BeginTutorial(taught);
    const UIShopControllerSoulkeeper& panel = NeedComponent<UIShopControllerSoulkeeper>();
    GuideTo({panel.btn_sellSoul, panel.btn_rewardedSell}, {this, &UIShopTutorial::EndTutorial});
}

// Replaces the base version without calling it, so it has to mark the station and end the step
// itself. It shows no parting words and logs the sale instead.
void UISoulkeeperShopTutorial::EndTutorial() {
    MarkDone();
    TutorialManager::instance->EndStep();
    KRVAnalysis::LogEvent(UplEventConstTable::shop_soul_sell.Format());
}

}  // namespace game
