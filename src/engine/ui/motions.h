// Small decorative motions that content can give to any object. They run in real time, so they go on in a pause, and
// each takes over its object's local scale or rotation.
#pragma once

#include "engine/scene/tween.h"

namespace engine {

// Springs up to full size whenever it is shown.
class PopIn : public Component {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;

private:
    float from_ = 0.7f, seconds_ = 0.25f;
    Tween growth_;
};

// Swells and shrinks for ever.
class Throb : public Component {
public:
    void Describe(Fields& fields) override;
    void FrameStep() override;

private:
    float amount_ = 0.06f, period_ = 1.2f;
};

// Turns clockwise for ever, as rays behind a prize do.
class Whirl : public Component {
public:
    void Describe(Fields& fields) override;
    void FrameStep() override;

private:
    float degreesPerSecond_ = 20;
};

// Turns over in place whenever the turning of what it sits on would show it upside down, as the labels on a wheel do:
// on a canvas in the world, as the camera sees it.
class Upright : public Component {
public:
    void LateStep() override;
};

}  // namespace engine
