// A plant that shoots up at a random size, slant and pace, opens, and closes and withers again. The animator of its
// object needs the triggers "Open" and "Close".
#pragma once

#include "game/prelude.h"

namespace game {

class BranchAnimationOffset : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, minTime, maxTime, minValue, maxValue, x, y, z); }
    void FirstFrameStep() override { Start(GrowAndWither()); }

    // Seconds to grow.
    float minTime = 0.5f, maxTime = 1;
    // The scale when grown.
    float minValue = 1, maxValue = 1;
    // The largest turn about each axis, in degrees.
    float x = 0, y = 0, z = 0;

private:
    Sequence GrowAndWither();
};

}  // namespace game
