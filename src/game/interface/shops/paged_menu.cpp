/*
 * Moves a strip sideways in whole pages. Its position is converted to a page number and back.
 * NearestPage keeps the result within the pages that PageCount derives from the strip's children.
 */
#include "game/interface/shops/paged_menu.h"

#include "game/interface/shops/named_parts.h"

namespace game {

void PagedMenu::Describe(Fields& fields) {
    // The parts of Shops/Parts/PagedMenu.
    const NamedParts parts(*this, fields);
    parts.Take(ButtonsParent, "Strip");
    parts.Take(ScrollRect, "Window");
    parts.Take(ArrowButtons[0], "Left");
    parts.Take(ArrowButtons[1], "Right");
}

void PagedMenu::CreationStep() {
    ArrowButtons[0]->OnClick.Subscribe(this, &PagedMenu::OnLeftButtonTap);
    ArrowButtons[1]->OnClick.Subscribe(this, &PagedMenu::OnRightButtonTap);
    ScrollRect->OnEndDrag.Subscribe(this, &PagedMenu::OnScrollEnd);
}

int PagedMenu::PageCount() const {
    // Rounds up: 9 buttons give (9 + 3) / 4 = 3 pages. An empty strip still counts as one page,
    // which keeps the clamp in NearestPage valid.
    return std::max(1, (ButtonsParent->ChildCount() + kItemsPerPage - 1) / kItemsPerPage);
}

float PagedMenu::Scrolled() const {
    // Later pages lie at negative x: -1136 is page 2, counted from 0.
    return -ButtonsParent->LocalPosition().x / kPageWidth;
}

int PagedMenu::NearestPage(float pages) const {
    return std::clamp(RoundToInt(pages), 0, PageCount() - 1);
}

void PagedMenu::FitStrip() const {
    ButtonsParent->NeedComponent<Rect>().size.x = float(PageCount()) * kPageWidth;
    for (Button* arrow : ArrowButtons) arrow->GetObject().SetActive(PageCount() > 1);
}

void PagedMenu::TurnPages(int count) {
    ButtonsParent->SetLocalPosition(PlaceOf(float(NearestPage(Scrolled() + float(count)))));
    SetPageCircles();
}

}  // namespace game
