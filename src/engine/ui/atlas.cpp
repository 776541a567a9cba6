#include "engine/ui/atlas.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kPageSize = 2048;
// A picture with a longer side than this gets a texture of its own.
constexpr int kLargestShared = 700;
constexpr int kShelfStep = 16;

// A strip of a page that takes pictures of about one height, from left to right.
struct Shelf {
    GLuint texture;
    int top, height, used;
};

GLuint NewTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Shelf& ShelfFor(int width, int height) {
    static std::vector<Shelf> shelves;
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
    }
    const int top = shelves.empty() ? kPageSize : shelves.back().top + shelves.back().height;
    if (top + height > kPageSize) return shelves.emplace_back(NewTexture(kPageSize, kPageSize), 0, height, 0);
    return shelves.emplace_back(GLuint(shelves.back().texture), top, height, 0);
}

// Repeats the outermost pixels, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap wider{bitmap.width + 2, bitmap.height + 2};
    wider.pixels.reserve(size_t(wider.width) * wider.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        const uint32_t* row = &bitmap.pixels[size_t(std::clamp(y, 0, bitmap.height - 1)) * bitmap.width];
        wider.pixels.push_back(row[0]);
        wider.pixels.insert(wider.pixels.end(), row, row + bitmap.width);
        wider.pixels.push_back(row[bitmap.width - 1]);
    }
    return wider;
}

void Upload(GLuint texture, int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace

TextureRegion AddToAtlas(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
        const GLuint texture = NewTexture(bitmap.width, bitmap.height);
        Upload(texture, 0, 0, bitmap);
        return {texture, {0, 1}, {1, 0}};
    }
    const Bitmap padded = WithRim(bitmap);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    Upload(shelf.texture, shelf.used, shelf.top, padded);
    const Vec2 topLeft{float(shelf.used + 1), float(shelf.top + 1)};
    shelf.used += padded.width;
    return {shelf.texture, (topLeft + Vec2{0, float(bitmap.height)}) / kPageSize,
            (topLeft + Vec2{float(bitmap.width), 0}) / kPageSize};
}

}  // namespace engine
