// The few large textures that all sprites and glyphs share, so that a whole screen is drawn in a handful of calls.
// Nothing is ever taken out of them. Needs GL.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine {

// Premultiplied RGBA, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

TextureRegion AddToAtlas(const Bitmap& bitmap);

}  // namespace engine
