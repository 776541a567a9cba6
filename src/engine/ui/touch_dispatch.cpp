// Follows each finger from the control that it lands on until it is lifted.
#include "engine/input/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

// In interface units: a finger that strays less than this still taps.
constexpr float kDragThreshold = 20;

// One record per finger, made when it lands and erased when it lifts. Pressed and dragged are not
// held together by one finger: a drag first releases the press, which also gives up the tap.
struct Finger {
    int id;
    Vec2 start;
    // Heard the pointer go down, and is owed its going up.
    Handle<Control> touched;
    // Is held down, and gets the tap.
    Handle<Control> pressed;
    Handle<Control> dragged;
    // Where the search for a control that takes the drag begins.
    Handle<Object> target;
};

std::vector<Finger> fingers;

Control* ControlOf(const Object* target) {
    return target ? target->GetComponentInParents<Control>() : nullptr;
}

// Each control serves one finger at a time, whether held or dragged.
bool IsInUse(const Control* control) {
    return std::ranges::any_of(fingers, [&](const Finger& f) { return f.pressed == control || f.dragged == control; });
}

// Landing anywhere but on the focused field ends its editing, even where there is no control. An
// enabled control that is not usable still hears the pointer go down and later up, but is never
// pressed or tapped.
void Begin(Finger& finger, const Touch& touch) {
    finger.target = TouchTargetAt(touch.position);
    const Handle<Control> control = ControlOf(finger.target);
    if (InputField* field = InputField::Focused(); field && field != control.Get()) field->EndEditing();
    // The target is already stored, so a second finger on a held control gets no press but can
    // still begin a drag on a free control above it.
    if (!control || !control->IsEnabled() || IsInUse(control)) return;

    finger.touched = control;
    if (control->IsUsable()) {
        finger.pressed = control;
        control->Pressed(touch);
    }
    // Tested again because Pressed has run the control's own code in between.
    if (control) control->OnPointerDown.Raise();
}

// The handle is emptied before the call, so a drag followed by a lift releases the control just
// once.
void Release(Finger& finger) {
    if (Control* pressed = std::exchange(finger.pressed, nullptr)) pressed->Released();
}

void Move(Finger& finger, const Touch& touch) {
    const Vec2 way = touch.position - finger.start;
    // The threshold is scaled to the screen: at two pixels per unit, the finger must stray more
    // than 40 pixels. While nothing takes the drag the target stays, so the next move searches
    // again with the new direction.
    if (finger.target && way.Length() > kDragThreshold * Screen::UnitScale()) {
        Control* taker = ControlOf(finger.target);
        while (taker && !(taker->IsUsable() && taker->TakesDrag(way))) taker = ControlOf(taker->GetObject().Parent());
        // The finger's own press does not count as use by another. Clearing the target below fixes
        // the taker until the finger lifts.
        if (taker && (taker == finger.pressed || !IsInUse(taker))) {
            Release(finger);
            finger.target = nullptr;
            finger.dragged = taker;
            taker->DragBegan();
        }
    }
    if (finger.dragged && finger.dragged->IsUsable()) finger.dragged->Dragged(touch);
}

// The tap is decided first, since Release empties the handle and the calls after it may change
// what lies under the finger. Sliding off and back within the threshold still taps.
void End(Finger& finger, const Touch& touch) {
    const Handle<Control> pressed = finger.pressed;
    const bool isTap = pressed && ControlOf(TouchTargetAt(touch.position)) == pressed;
    Release(finger);
    if (finger.dragged) finger.dragged->DragEnded();
    if (finger.touched) finger.touched->OnPointerUp.Raise();
    if (isTap && pressed && pressed->IsUsable()) pressed->Tapped();
}

}  // namespace

bool Control::IsUsable() const {
    if (!interactable || !IsLive()) return false;
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void DispatchTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // A leftover record with the same id is dropped, or the search below would find it
            // instead of the new one.
            std::erase_if(fingers, [&](const Finger& finger) { return finger.id == touch.id; });
            fingers.push_back({touch.id, touch.position});
        }
        const auto finger = std::ranges::find(fingers, touch.id, &Finger::id);
        if (finger == fingers.end()) continue;
        // Code run from here must not call DispatchTouches, as changing the vector would
        // invalidate the iterator that is used until the erase.
        RunGuarded(finger->touched.Get(), [&] {
            switch (touch.phase) {
                case TouchPhase::Began: return Begin(*finger, touch);
                case TouchPhase::Moved:
                case TouchPhase::Stationary: return Move(*finger, touch);
                case TouchPhase::Ended: return End(*finger, touch);
            }
        });
        if (touch.phase == TouchPhase::Ended) fingers.erase(finger);
    }
}

}  // namespace engine
