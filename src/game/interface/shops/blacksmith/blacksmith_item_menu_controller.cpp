/*
 * Builds a strip of item buttons from the catalogue of one type, pads its last page with fillers,
 * and keeps the strip, the page dots and the detail area in step. A button reports its tap to the
 * menu, which moves the frame and passes the item on to the BlacksmithButtonGroupController below.
 * Buttons redraw when the currency changes and when the panel opens, and skip it while the panel
 * is closed. Dragging locks the arrows until the strip has snapped to a page.
 */
#include "game/interface/shops/blacksmith/blacksmith_item_menu_controller.h"

#include "game/foundation/data/item_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/foundation/text/localization.h"
#include "game/interface/shops/blacksmith/blacksmith_button_group_controller.h"
#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"

namespace game {

REGISTER_COMPONENT(ItemButton);
REGISTER_COMPONENT(BlacksmithItemMenuController);

namespace {

// Added to a drag before it is rounded to a page, so that a tenth of a page turns it.
constexpr float kDragBias = 0.4f;
// Length of the glide to the nearest page after a drag; the arrows stay locked for this time too.
constexpr float kSnapSeconds = 0.15f;
// How far the strip goes at most to show the equipped item.
constexpr float kFarthestOpening = 3394.5f;

}  // namespace

void ItemButton::Describe(Fields& fields) {
    BIND_FIELDS(fields, button, UnlockGroup, LockGroup, SelectedGroup, NonSelectedGroup, SelectFrame, WarningImage,
                ComingSoonGroup, RewardWatchGroup, ArmorComingSoon, SwordComingSoon, ItemImage, IncreasePercantageText,
                RewardCountText);
}

// Shared by real buttons and fillers. SetUI reads the menu through menu_, so this has to come
// before the first redraw.
void ItemButton::Join(BlacksmithItemMenuController& menu) {
    menu_ = &menu;
    button->OnClick.Subscribe(this, &ItemButton::OnButtonTap);
}

void ItemButton::Initialize(ItemData& item, BlacksmithItemMenuController& menu) {
    Join(menu);
    itemData = &item;
    GetObject().SetName(Concat(item.itemType, "_", item.Id));
    SetUI();
    // A change of balance can bring an item within reach, which alters the warning mark.
    DataManager::OnCurrencyUpdate.Subscribe(this, &ItemButton::SetUI);
}

// Leaves itemData null and does not listen to the currency. The menu's tap handler passes that
// null on, and the detail area then shows its coming-soon group.
void ItemButton::InitializeForComingSoon(BlacksmithItemMenuController& menu) {
    Join(menu);
    IsComingSoon = true;
    ComingSoonGroup->SetActive(true);
    for (Object* part : {UnlockGroup, LockGroup, WarningImage, RewardWatchGroup}) part->SetActive(false);
    ItemImage->GetObject().SetActive(false);
    IncreasePercantageText->GetObject().SetActive(false);
    ArmorComingSoon->SetActive(menu.itemType == ItemType::armor);
    SwordComingSoon->SetActive(menu.itemType == ItemType::sword);
}

void ItemButton::SetUI() {
    // The second test also guards the dereference below, as a filler has no item. Redraws skipped
    // while the panel is closed are made up by the menu's OnOpen handler.
    if (!menu_->uIShopControllerBlacksmith->isPanelOpen || IsComingSoon) return;
    const ItemData& item = *itemData;
    const bool isEquipped = item.Id == GetTypesCurrentId(item.itemType);
    UnlockGroup->SetActive(item.IsUnlock());
    LockGroup->SetActive(!item.IsUnlock());
    SelectedGroup->SetActive(isEquipped);
    NonSelectedGroup->SetActive(!isEquipped);
    SetFrame(isEquipped);
    SetWarning();
    ItemImage->sprite = item.ItemImage;
    IncreasePercantageText->text =
        Localize(item.itemType == ItemType::armor ? "ui_item_hp_percentage" : "ui_item_attack_percentage",
                 item.EffectIncreasePercantage);
    IncreasePercantageText->GetObject().SetActive(item.EffectIncreasePercantage > 0);
    ComingSoonGroup->SetActive(false);
    // The ad counter is for legendary items still locked whose level has been reached; before
    // that, the lock group stands without it.
    RewardWatchGroup->SetActive(item.IsLegendaryItem && !item.IsUnlock() && item.IsReqiredLevelReach());
    RewardCountText->text = DescribeWatchCount(item);
}

// Marks a locked item that could be unlocked now and has not been tapped while marked. Legendary
// items are left out, since they take several ads.
void ItemButton::SetWarning() {
    const ItemData& item = *itemData;
    // An item unlocked by an ad costs no gold, so the balance does not matter for it.
    const bool isWithinReach = item.IsUnlockWithReward || Purse::CanPay(float(item.UnlockCurrencyAmount));
    WarningImage->SetActive(!item.IsWarningClick() && !item.IsUnlock() && !item.IsLegendaryItem &&
                            item.IsReqiredLevelReach() && isWithinReach);
}

void ItemButton::OnButtonTap() {
    // The tap is remembered in the item, so later redraws keep the mark off even while the item
    // stays locked and affordable.
    if (WarningImage->IsActive()) {
        itemData->SetIsWarningClick(true);
        WarningImage->SetActive(false);
    }
    menu_->OnItemButtonTap(this);
}

void BlacksmithItemMenuController::Describe(Fields& fields) {
    PagedMenu::Describe(fields);
    BIND_FIELDS(fields, itemType, itemButton, PageCircles);
}

void BlacksmithItemMenuController::CreationStep() {
    PagedMenu::CreationStep();
    // Both are looked up at creation because FirstFrameStep relies on them: the new buttons ask
    // the shop whether it is open, and choosing an item fills the button group.
    blacksmithButtonGroupController = GetComponentInChildren<BlacksmithButtonGroupController>();
    uIShopControllerBlacksmith = GetComponentInParents<UIShopControllerBlacksmith>();
    ScrollRect->OnBeginDrag.Subscribe(this, &BlacksmithItemMenuController::OnScrollBegan);
}

void BlacksmithItemMenuController::FirstFrameStep() {
    for (ItemData* item : Catalogue()) {
        itemButtons.emplace_back(itemButton.Instantiate(ButtonsParent))->Initialize(*item, *this);
    }
    // Fillers complete the last page: with six to a page, eight items would get four. An exact
    // multiple gets none, and neither does an empty catalogue.
    while (itemButtons.size() % kItemsPerPage != 0) {
        itemButtons.emplace_back(itemButton.Instantiate(ButtonsParent))->InitializeForComingSoon(*this);
    }
    // Comes after all buttons exist, and before the strip is moved to the equipped item's page.
    FitStrip();
    SetPageForCurrentItem();
    uIShopControllerBlacksmith->OnOpen.Subscribe(this, [this] {
        for (ItemButton* button : itemButtons) button->SetUI();
        SetPageForCurrentItem();
    });
}

std::vector<ItemData*> BlacksmithItemMenuController::Catalogue() const {
    std::vector<ItemData*> items;
    for (ItemData* item : ItemManager::Instance->ItemDatas) {
        if (item->itemType == itemType) items.push_back(item);
    }
    // Pairs compare by their first part, then by the second: rarity 1 with id 7 comes before
    // rarity 2 with id 3. The order decides which page an item falls on.
    std::ranges::sort(items, {}, [](const ItemData* item) { return std::pair(item->itemRareType, item->Id); });
    return items;
}

void BlacksmithItemMenuController::SetPageForCurrentItem() {
    const auto withId = [this](int id) {
        // Fillers sit in the same list without an item, so the pointer is tested before the id.
        return std::ranges::find_if(
            itemButtons, [id](ItemButton* button) { return button->itemData && button->itemData->Id == id; });
    };
    auto current = withId(GetTypesCurrentId(itemType));
    // When the worn id is not in this catalogue, the item with the default id takes its place. If
    // that is missing too, page and choice stay as they were.
    if (current == itemButtons.end()) current = withId(ItemData{}.Id);
    if (current == itemButtons.end()) return;
    const int page = int(current - itemButtons.begin()) / kItemsPerPage;
    // The limit is turned from strip units into pages by the division, so the strip may stop
    // between two pages.
    ButtonsParent->SetLocalPosition(PlaceOf(std::min(float(page), kFarthestOpening / kPageWidth)));
    SetPageCircles();
    // Goes to the menu's handler and not to the button's own, so choosing the worn item this way
    // does not clear a warning mark.
    OnItemButtonTap(*current);
}

void BlacksmithItemMenuController::SetPageCircles() {
    // Limited to the last dot, which stays lit if the strip reaches further than there are dots.
    pageIndex = std::min(NearestPage(Scrolled()), int(PageCircles.size()) - 1);
    for (size_t page = 0; page < PageCircles.size(); ++page) PageCircles[page]->SetActive(int(page) == pageIndex);
}

void BlacksmithItemMenuController::OnItemButtonTap(ItemButton* tapped) {
    if (!tapped) return;
    // The frame follows the tapped button, which need not be the equipped one; SetUI puts it back
    // on the equipped one.
    for (ItemButton* button : itemButtons) button->SetFrame(button == tapped);
    blacksmithButtonGroupController->Initialize(tapped->itemData);
}

void BlacksmithItemMenuController::ActivateArrowButtons(bool isActive) {
    for (Button* arrow : ArrowButtons) arrow->interactable = isActive;
}

void BlacksmithItemMenuController::OnScrollBegan() {
    // Stops a snap still under way, which would otherwise pull the strip against the finger.
    tween::Kill(*ButtonsParent);
    scrollStart_ = Scrolled();
    ActivateArrowButtons(false);
}

void BlacksmithItemMenuController::OnScrollEnd() {
    ScrollRect->StopMovement();
    // The bias points the way the strip was dragged. From page 1, a release at 1.15 gives 1.55 and
    // turns to page 2, one at 0.85 gives 0.45 and turns to page 0, and one at 1.05 gives 1.45 and
    // falls back to page 1.
    const int page = NearestPage(Scrolled() + (Scrolled() > scrollStart_ ? kDragBias : -kDragBias));
    tween::Kill(*ButtonsParent);
    // Dots and arrows wait for the end of the move, since SetPageCircles works out the page from
    // where the strip lies.
    tween::MoveLocal(*ButtonsParent, PlaceOf(float(page)), kSnapSeconds).OnComplete(this, [this] {
        SetPageCircles();
        ActivateArrowButtons(true);
    });
}

}  // namespace game
