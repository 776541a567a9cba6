// The shine that sweeps across a button now and then, to draw the eye to it.
#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

inline constexpr float kUsualGlowDelay = 4;

// For ever: waits, then moves `glow` from its local x to the opposite one.
Tween SweepGlow(Object& glow, float delay = kUsualGlowDelay);
// Lets a sweep run, or holds it at its start.
void SetSweeping(const Tween& sweep, bool isSweeping);
// Puts a copy of the image just left of the button, where it shows only while it is over the button's face.
Object& AddGlow(Object& button, const Template<Image>& image);

// Sweeps from its first frame until it is first hidden.
class UIGlowEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override { glowSequence_ = SweepGlow(*glow, delay); }
    void DisableStep() override;

    Handle<Object> glow;
    float delay = kUsualGlowDelay;

private:
    Tween glowSequence_;
};

}  // namespace game
