// A tab of a panel: a button with a look for either state, the page that it shows, and a mark for "something here can
// be bought". Its panel decides which one is selected.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class ShopTab : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSelected(bool isSelected) const;
    void SetWarning(bool isActive) const { warning->SetActive(isActive); }

    Handle<Button> btn_tab;
    Handle<Object> img_selected, img_unselected, contentGroup, warning;
    Handle<Text> tabNameText;
};

}  // namespace game
