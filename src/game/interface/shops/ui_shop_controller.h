// The base of a shop's panel. It knows the upgrade rows below it, if there are any, and refreshes them all whenever
// gold is spent on one.
#pragma once

#include "game/interface/shops/ui_shop_content.h"

namespace game {

class UIShopTutorial;

class UIShopController : public Component {
public:
    void Describe(Fields& fields) override;
    // Gathers the rows, hidden ones included.
    void CreationStep() override;

    virtual void Open(bool isOpen);
    virtual void SetButtons();
    // Whether anything here can be bought right now; the keeper's banner shows it.
    virtual bool CheckUpdateAvailable() const;

    // Raised on opening and on closing.
    Event<> OnOpen;

    // On the panel's own object, if it has one.
    Handle<UIShopTutorial> uiShopTutorial;
    Handle<Button> btn_exit;
    std::vector<Handle<UIShopContent>> shopContents;
    bool isPanelOpen = false;
};

}  // namespace game
