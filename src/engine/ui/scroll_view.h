// Lets a finger move `content`, a descendant that is larger than the view, by its local position. The content coasts
// on after a flick and springs back from beyond its ends, in real time. Give the view a `Mask` as well.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class ScrollView : public Control {
public:
    void Describe(Fields& fields) override;
    void LateStep() override;
    void Pressed(const Touch& touch) override { StopMovement(); }
    bool TakesDrag(Vec2 direction) const override;
    void DragBegan() override;
    void Dragged(const Touch& touch) override;
    void DragEnded() override;

    // From 0 at the top (or the left) to 1 at the other end.
    float Progress() const;
    void SetProgress(float progress);
    // Brings a descendant of the content as near to the middle of the view as the ends allow.
    void ScrollTo(const Object& item);
    void StopMovement() { velocity_ = 0; }
    bool IsDragging() const { return isDragging_; }

    Event<> OnBeginDrag, OnEndDrag;

    Handle<Object> content;
    bool isHorizontal = false;

private:
    // How far the content is scrolled and how far it can be, in its parent's units.
    struct Extent {
        float offset = 0, range = 0, pixelsPerUnit = 1;
    };

    Extent Measure() const;
    float Along(Vec2 way) const { return isHorizontal ? -way.x : way.y; }
    void ScrollBy(float distance);

    float velocity_ = 0;
    bool isDragging_ = false;
};

}  // namespace engine
