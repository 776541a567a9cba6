/*
 * Maps the finger's x across the track to a value, then shows that value by fill and knob.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    BIND_FIELDS(fields, minValue, maxValue, wholeNumbers, value_, fill_, knob_);
}

void Slider::Dragged(const Touch& touch) {
    const Box track = ScreenBox(GetObject());
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, touch.position.x)));
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    // Compared after rounding and limiting, so a drag within one step raises nothing.
    if (value_ != before) OnValueChanged.Raise(value_);
}

void Slider::SetValueSilently(float value) {
    // Limits come after rounding: with a maximum of 2.5, 2.5 rounds to 3 and returns to 2.5.
    value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const float share = InverseLerp(minValue, maxValue, value_);
    if (fill_) fill_->fillAmount = share;
    if (knob_) knob_->anchor.min.x = knob_->anchor.max.x = share;
}

REGISTER_COMPONENT(Slider);

}  // namespace engine
