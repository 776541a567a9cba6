/*
 * Gathers the panel's upgrade rows once, at creation, and passes opening, closing and button
 * refreshes on to them. One row's purchase refreshes all, since the gold left may no longer cover
 * the others.
 */
#include "game/interface/shops/ui_shop_controller.h"

#include "game/tutorial/shop_tutorials.h"

namespace game {

void UIShopController::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_exit);
}

void UIShopController::CreationStep() {
    uiShopTutorial = GetComponent<UIShopTutorial>();
    shopContents = GetComponentsInChildren<UIShopContent>(true);
    for (UIShopContent* row : shopContents) row->OnBuyEvent.Subscribe(this, &UIShopController::SetButtons);
}

void UIShopController::Open(bool isOpen) {
    isPanelOpen = isOpen;
    for (UIShopContent* row : shopContents) row->isOpen = isOpen;
    // Raised last, so that listeners find the panel and its rows already switched.
    OnOpen.Raise();
}

void UIShopController::SetButtons() {
    for (UIShopContent* row : shopContents) row->SetButtons();
}

bool UIShopController::CheckUpdateAvailable() const {
    return std::ranges::any_of(shopContents, [](UIShopContent* row) { return row->CheckUpdateAvailable(); });
}

}  // namespace game
