/*
 * Turns presses into a short change of scale, and taps into a sound and an event. Nothing here
 * runs per frame: a press or a release only stamps the unscaled time, and DrawnScale works the
 * scale out from that stamp whenever it is asked. Toggle flips its state in front of the same tap.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kSquashSeconds = 0.06f, kReboundSeconds = 0.2f;

}  // namespace

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    BIND_FIELDS(fields, sound, pressedScale, greysOut);
}

void Button::Pressed(const Touch& touch) {
    isHeld_ = true;
    changedAt_ = Time::PreciseUnscaledNow();
}

void Button::Released() {
    isHeld_ = false;
    changedAt_ = Time::PreciseUnscaledNow();
}

void Button::Tapped() {
    if (sound) Audio::PlayOnce(sound);
    OnClick.Raise();
}

float Button::DrawnScale() const {
    const auto elapsed = float(Time::PreciseUnscaledNow() - changedAt_);
    if (isHeld_) return Lerp(1, pressedScale, elapsed / kSquashSeconds);
    // OutBack overshoots before it settles, so the button swells slightly past full size; the
    // clamp then holds it at 1.
    return pressedScale + (1 - pressedScale) * Evaluate(Ease::OutBack, Clamp01(elapsed / kReboundSeconds));
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    BIND_FIELDS(fields, isOn_, whenOn_, whenOff_);
}

void Toggle::Tapped() {
    // The state flips first, so listeners of OnClick already read the new value, and
    // OnValueChanged comes before OnClick.
    SetIsOn(!isOn_);
    Button::Tapped();
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == isOn_) return;
    SetIsOnSilently(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnSilently(bool isOn) {
    isOn_ = isOn;
    if (whenOn_) whenOn_->SetActive(isOn);
    if (whenOff_) whenOff_->SetActive(!isOn);
}

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

}  // namespace engine
