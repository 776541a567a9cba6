// A strip of buttons that is looked through sideways, page by page, with two arrows or by dragging. The pet shop and
// the equipment catalogue are both one.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class PagedMenu : public Component {
public:
    static constexpr int kItemsPerPage = 4;
    // In the strip's own units.
    static constexpr float kPageWidth = 568;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void OnLeftButtonTap() { TurnPages(-1); }
    void OnRightButtonTap() { TurnPages(1); }
    virtual void OnScrollEnd() = 0;
    virtual void SetPageCircles() {}

    Handle<Object> ButtonsParent;
    Handle<ScrollView> ScrollRect;
    // Left and right.
    std::array<Handle<Button>, 2> ArrowButtons;

protected:
    // Once the buttons are made: gives the strip whole pages, and arrows only if there is more than one.
    void FitStrip() const;
    int PageCount() const;
    // How far the strip is moved, in pages.
    float Scrolled() const;
    // The page that exists and is nearest to `pages`.
    int NearestPage(float pages) const;
    static Vec3 PlaceOf(float pages) { return {-pages * kPageWidth, 0, 0}; }

private:
    void TurnPages(int count);
};

}  // namespace game
