#include "game/interface/shops/shop_tab.h"

namespace game {

REGISTER_COMPONENT(ShopTab);

void ShopTab::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_tab, img_selected, img_unselected, contentGroup, warning, tabNameText);
}

void ShopTab::SetSelected(bool isSelected) const {
    img_selected->SetActive(isSelected);
    img_unselected->SetActive(!isSelected);
    contentGroup->SetActive(isSelected);
}

}  // namespace game
