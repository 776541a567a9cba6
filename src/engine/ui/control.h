// Something in an interface that answers to a finger, anywhere in its object's box. Three states are independent:
// shown (the object's `SetActive`), usable (`interactable`) and switched on (`SetEnabled`).
#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect.h"

namespace engine {

class Control : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, interactable, touchPadding); }

    // Shown, switched on, interactable, and in no group that is not.
    bool IsUsable() const;

    bool interactable = true;
    // Widens the area that can be touched on every side.
    float touchPadding = 0;

    // Raised whether it is usable or not. Every down is followed by an up, also when it was hidden meanwhile.
    Event<> OnPointerDown, OnPointerUp;

    // What the finger does, while the control is usable. A finger that starts to drag goes to the nearest control,
    // from the pressed one upward, that takes the drag; the pressed one is then released without a tap.
    virtual void Pressed(const Touch& touch) {}
    virtual void Released() {}
    virtual void Tapped() {}
    virtual bool TakesDrag(Vec2 direction) const { return false; }
    virtual void DragBegan() {}
    virtual void Dragged(const Touch& touch) {}
    virtual void DragEnded() {}

    // How its branch is drawn.
    virtual float DrawnScale() const { return 1; }
    virtual bool IsDrawnGrey() const { return false; }
};

}  // namespace engine
