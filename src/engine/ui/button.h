// A control that is tapped. It squashes under the finger and is grey while it is not interactable; both are only its
// look, so its object's scale and its images' colours stay free for others to animate.
#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
public:
    void Describe(Fields& fields) override;
    void Pressed(const Touch& touch) override;
    void Released() override;
    void Tapped() override;
    float DrawnScale() const override;
    bool IsDrawnGrey() const override { return greysOut && !interactable; }

    Event<> OnClick;

    Sound sound;
    float pressedScale = 0.92f;
    bool greysOut = true;

private:
    bool isHeld_ = false;
    double changedAt_ = -1;
};

// A button that flips between on and off, showing one of two objects.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override { SetIsOnSilently(isOn_); }
    void Tapped() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn);
    void SetIsOnSilently(bool isOn);

    Event<bool> OnValueChanged;

private:
    bool isOn_ = false;
    Handle<Object> whenOn_, whenOff_;
};

}  // namespace engine
