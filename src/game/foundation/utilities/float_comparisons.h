// Comparisons whose tolerance is the smallest float there is.
#pragma once

#include <limits>

#include "game/prelude.h"

namespace game {

inline constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

inline bool EqualTo(float a, float b) {
    return std::abs(a - b) < kSmallestFloat;
}
inline bool GreaterThan(float a, float b) {
    return kSmallestFloat < a - b;
}
// Also true for equal numbers.
inline bool LessThan(float a, float b) {
    return a - b < kSmallestFloat;
}

}  // namespace game
