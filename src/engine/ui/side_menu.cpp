/*
 * Moves `openness_` steadily towards 0 or 1 and derives the panel's place from it.
 */
#include "engine/ui/side_menu.h"

#include "engine/core/time.h"
#include "engine/input/screen.h"

namespace engine {

void SideMenu::Describe(Fields& fields) {
    BIND_FIELDS(fields, side, seconds, clearance, isOpen_);
}

void SideMenu::CreationStep() {
    // `Slide` starts from this place each time, so shifts don't add up.
    openPosition_ = GetObject().LocalPosition();
    openness_ = isOpen_ ? 1 : 0;
    Slide();
}

void SideMenu::LateStep() {
    const float target = isOpen_ ? 1 : 0;
    // A new screen size moves the closed place, even at rest.
    if (openness_ == target && placedFor_ == Screen::Size()) return;
    openness_ = seconds > 0 ? MoveTowards(openness_, target, Time::UnscaledDelta() / seconds) : target;
    Slide();
}

void SideMenu::Slide() {
    Object& panel = GetObject();
    placedFor_ = Screen::Size();
    panel.SetLocalPosition(openPosition_);
    if (openness_ == 1) return;

    const Box box = ScreenBox(panel);
    const float gap = clearance * Screen::UnitScale();
    // In the order of `Side`. A right edge at 300 with a gap of 80 moves by -380.
    const Vec2 ways[] = {{-box.max.x - gap, 0},
                         {Screen::Width() - box.min.x + gap, 0},
                         {0, Screen::Height() - box.min.y + gap},
                         {0, -box.max.y - gap}};
    SetScreenPosition(panel, ScreenPosition(panel) + ways[int(side)] * (1 - Evaluate(Ease::OutCubic, openness_)));
}

REGISTER_COMPONENT(SideMenu);

}  // namespace engine
