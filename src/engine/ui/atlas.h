// The few large textures that all sprites and glyphs share, so that a whole screen is drawn in a handful of calls.
// Nothing is ever taken out of them. Needs GL.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine {

// Premultiplied RGBA, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

// The textures of one GL context. Whoever owns the context owns its atlas (the renderer does), makes it after the
// context and drops it before; pictures are added to the one that lives. Regions of an earlier atlas mean nothing to
// a later one, so whoever keeps regions keeps the generation that they came from as well.
class Atlas {
public:
    Atlas();
    Atlas(const Atlas&) = delete;
    ~Atlas();

    // Counts the atlases made so far.
    static unsigned Generation();

private:
    struct Pages;
    friend TextureRegion AddToAtlas(const Bitmap& bitmap);
    std::unique_ptr<Pages> pages_;
};

// Empty, after a logged error, while there is no atlas.
TextureRegion AddToAtlas(const Bitmap& bitmap);

}  // namespace engine
