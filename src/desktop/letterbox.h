// Where the game lies in a window: it fills one that is between 9:21 and 3:4, and has bars beside it in any other.
#pragma once

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace desktop {

struct Letterbox {
    constexpr engine::Viewport GameArea() const {
        const int w = std::max(1, std::min(width, height * 3 / 4)), h = std::max(1, std::min(height, width * 21 / 9));
        return {(width - w) / 2, (height - h) / 2, w, h};
    }

    // Window pixels count from the window's top left corner, screen pixels from the game area's bottom left.
    constexpr engine::Vec2 ToScreen(engine::Vec2 p) const {
        return {p.x - float(GameArea().x), float(height - GameArea().y) - p.y};
    }
    constexpr engine::Vec2 ToWindow(engine::Vec2 p) const {
        return {p.x + float(GameArea().x), float(height - GameArea().y) - p.y};
    }

    // Of the window, in pixels.
    int width = 540, height = 960;
};

}  // namespace desktop
