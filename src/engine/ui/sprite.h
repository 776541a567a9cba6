// A picture, known by name: a file under sprites/ without its ending ("icons/gold"), or a country's flag ("flags/cn").
// It is a cheap value; the picture itself is loaded into the atlas when it is first drawn, and kept as long as that is.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/fields.h"

namespace engine {

// Distances inward from the four sides. Written as [left, top, right, bottom], or as one number for all.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Edges&) const = default;
};

// A part of a GL texture whose colours are premultiplied by their alpha.
struct TextureRegion {
    unsigned texture = 0;
    Vec2 uvBottomLeft, uvTopRight;
};

struct SpriteFile;

class Sprite {
public:
    Sprite() = default;
    // Empty, after a logged error, when there is no such picture.
    explicit Sprite(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;
    // In the picture's pixels, which are interface units.
    Vec2 Size() const;
    // The rim that keeps its size when the picture is stretched in nine slices.
    Edges Borders() const;

    // Needs GL, and may change the bound texture. `scale` is about how many screen pixels one of the picture's will
    // cover: small uses get a reduced copy. An empty sprite gives plain white.
    TextureRegion Region(float scale = 1) const;

private:
    SpriteFile* file_ = nullptr;
};

void ReadValue(const Source& source, Sprite& field);
void ReadValue(const Source& source, Edges& field);

}  // namespace engine
