/*
 * Binds a tab to its button and its named parts, and switches it between two looks: `SetSelected`
 * sets both pictures and the page together, so exactly one look is active after it.
 */
#include "game/interface/shops/shop_tab.h"

#include "game/interface/shops/named_parts.h"

namespace game {

REGISTER_COMPONENT(ShopTab);

void ShopTab::Describe(Fields& fields) {
    BIND_FIELDS(fields, contentGroup);
    btn_tab = GetComponent<Button>();
    // The parts of Shops/Parts/Tab.
    const NamedParts parts(*this, fields);
    parts.Take(img_selected, "Selected");
    parts.Take(img_unselected, "Unselected");
    parts.Take(warning, "Warning");
    parts.Take(tabNameText, "Label");
}

void ShopTab::SetSelected(bool isSelected) const {
    img_selected->SetActive(isSelected);
    img_unselected->SetActive(!isSelected);
    contentGroup->SetActive(isSelected);
}

}  // namespace game
