// Spins its object about its own z axis, also while the game is paused.
#pragma once

#include "game/prelude.h"

namespace game {

class RotateObject : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, speed); }
    void FrameStep() override { GetObject().Rotate({0, 0, speed}); }

    // Degrees a frame.
    float speed = 0;
};

}  // namespace game
