// Shapes of motion: each maps the share of time that has passed to the share of the way that is done.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

float Evaluate(Ease ease, float t);

// A smooth curve through authored points, written as [[time, value], ...] in rising time. It never overshoots a point,
// and holds its first and last values outside them. Without points it is the identity.
struct Curve {
    float Evaluate(float time) const;

    std::vector<Vec2> points;
};

}  // namespace engine
