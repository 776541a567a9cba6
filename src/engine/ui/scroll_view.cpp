/*
 * Scrolls by moving the content's local position along one axis. Speed is stored but the offset
 * isn't: `Measure` derives it from screen boxes whenever it is needed. While a finger drags,
 * `Dragged` moves the content and gathers speed, and `LateStep` stands aside; after `DragEnded` it
 * coasts and springs back. For both axes, a positive distance leads further into the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

// Shares for one frame.
constexpr float kSpeedKept = 0.965f, kSpeedKeptBeyondEnd = 0.6f, kSpringBack = 0.18f, kNewSpeedWeight = 0.4f;
// In units a second, and in units.
constexpr float kSlowestCoast = 10, kNearEnough = 0.5f, kOverscrollAtHalfPace = 40;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    BIND_FIELDS(fields, content, isHorizontal);
}

ScrollView::Extent ScrollView::Measure() const {
    const std::optional<Placement> holder = content && content->Parent() ? Place(*content->Parent()) : std::nullopt;
    // `Undo` serves as a test here: a flattened parent would make `pixelsPerUnit` useless as a
    // divisor, so the default of 1 is returned.
    if (!holder || !holder->transform.Undo({})) return {};
    const Box view = ScreenBox(GetObject()), all = ScreenBox(*content);
    const float pixelsPerUnit = (isHorizontal ? holder->transform.right : holder->transform.up).Length();
    // With the content's top at 1300, the view's at 1000 and 1.5 pixels a unit, the offset is 200.
    const float offset = isHorizontal ? view.min.x - all.min.x : all.max.y - view.max.y;
    const float range = isHorizontal ? all.Size().x - view.Size().x : all.Size().y - view.Size().y;
    return {offset / pixelsPerUnit, std::max(0.f, range / pixelsPerUnit), pixelsPerUnit};
}

void ScrollView::ScrollBy(float distance) {
    if (!content) return;
    content->SetLocalPosition(content->LocalPosition() + (isHorizontal ? -Vec3::Right() : Vec3::Up()) * distance);
}

void ScrollView::LateStep() {
    // Measuring walks the whole list, which a view that is out of sight and at rest can do without.
    if (isDragging_ || (velocity_ == 0 && !ScreenBox(GetObject()).Overlaps({{}, Screen::Size()}))) return;
    const Extent extent = Measure();
    // Negative before the start, positive past the end, 0 between them.
    const float beyond = extent.offset - std::clamp(extent.offset, 0.f, extent.range);
    velocity_ *= beyond == 0 ? kSpeedKept : kSpeedKeptBeyondEnd;
    // Decay alone never reaches 0; from 1000 units a second this cut comes after about 130 frames.
    if (std::abs(velocity_) < kSlowestCoast) velocity_ = 0;
    // An overshoot of 100 loses 18 in a frame; below half a unit the rest goes at once, so the
    // content lands on its end.
    ScrollBy(velocity_ * Time::UnscaledDelta() - beyond * (std::abs(beyond) < kNearEnough ? 1 : kSpringBack));
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // Accepts directions within 60 degrees of the scrolling axis.
    return 2 * std::abs(Along(direction)) >= direction.Length();
}

void ScrollView::DragBegan() {
    isDragging_ = true;
    velocity_ = 0;
    OnBeginDrag.Raise();
}

void ScrollView::Dragged(const Touch& touch) {
    const Extent extent = Measure();
    const float way = Along(touch.delta) / extent.pixelsPerUnit;
    const float target = extent.offset + way;
    const float beyond = target - std::clamp(target, 0.f, extent.range);
    // Only the part of the way that leads further beyond an end meets resistance.
    const float resisted = beyond * way > 0 ? std::copysign(std::min(std::abs(beyond), std::abs(way)), way) : 0;
    // From offset -30, a way of -10 aims at -40, where the pace is halved, so the content moves by
    // -5.
    const float distance = way - resisted + resisted / (1 + std::abs(beyond) / kOverscrollAtHalfPace);
    ScrollBy(distance);
    // Uses the resisted distance and blends it in, so one uneven frame doesn't decide the flick.
    velocity_ = Lerp(velocity_, distance / Time::UnscaledDelta(), kNewSpeedWeight);
}

void ScrollView::DragEnded() {
    isDragging_ = false;
    OnEndDrag.Raise();
}

float ScrollView::Progress() const {
    const Extent extent = Measure();
    return InverseLerp(0, extent.range, extent.offset);
}

void ScrollView::SetProgress(float progress) {
    const Extent extent = Measure();
    ScrollBy(Lerp(0, extent.range, progress) - extent.offset);
    StopMovement();
}

void ScrollView::ScrollTo(const Object& item) {
    const Extent extent = Measure();
    // An item 300 pixels below the view's middle, at 1.5 pixels a unit, needs 200 more units of
    // scroll.
    const float way = Along(ScreenCentre(GetObject()) - ScreenCentre(item)) / extent.pixelsPerUnit;
    SetProgress(InverseLerp(0, extent.range, extent.offset + way));
}

REGISTER_COMPONENT(ScrollView);

}  // namespace engine
