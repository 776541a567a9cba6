// A value that is dragged from left to right across its object's box. It shows it by the fill of one image and by the
// anchor of a knob.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

class Slider : public Control {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override { SetValueSilently(value_); }
    void Pressed(const Touch& touch) override { Dragged(touch); }
    bool TakesDrag(Vec2 direction) const override { return true; }
    void Dragged(const Touch& touch) override;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);

    Event<float> OnValueChanged;

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;

private:
    float value_ = 0;
    Handle<Image> fill_;
    Handle<Rect> knob_;
};

}  // namespace engine
