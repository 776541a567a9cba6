// The area that the game is shown in, in window pixels from its bottom left corner, y up. It has a size also when there
// is no window.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Screen {
public:
    // The shape that interfaces are authored for.
    static constexpr Vec2 kReference{1080, 1920};

    static Vec2 Size() { return size_; }
    static float Width() { return size_.x; }
    static float Height() { return size_.y; }
    static Vec2 Centre() { return size_ / 2; }
    static void SetSize(int width, int height) { size_ = {float(std::max(width, 1)), float(std::max(height, 1))}; }

    // Pixels to one interface unit. The whole reference always fits; a taller or wider screen has more units.
    static float UnitScale() { return std::min(size_.x / kReference.x, size_.y / kReference.y); }

private:
    static inline Vec2 size_{540, 960};
};

}  // namespace engine
