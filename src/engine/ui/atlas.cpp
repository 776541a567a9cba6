#include "engine/ui/atlas.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
// The first page takes what every screen shows. Later ones come for a few more pictures, mostly those of effects, and
// are half as tall, since each costs its whole size in memory however little of it is used.
constexpr int kFirstPageHeight = 2048, kLaterPageHeight = 1024;
// A picture with a longer side than this gets a texture of its own.
constexpr int kLargestShared = 700;
constexpr int kShelfStep = 16;

// A strip of a page that takes pictures of about one height, from left to right.
struct Shelf {
    GLuint texture;
    int pageHeight, top, height, used;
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
        if (shelf.height == height && shelf.used + width <= kPageWidth) return shelf;
    }
    if (!shelves.empty()) {
        const Shelf& last = shelves.back();
        const int top = last.top + last.height;
        if (top + height <= last.pageHeight) return shelves.emplace_back(last.texture, last.pageHeight, top, height, 0);
    }
    const int pageHeight = shelves.empty() ? kFirstPageHeight : kLaterPageHeight;
    return shelves.emplace_back(NewTexture(kPageWidth, pageHeight), pageHeight, 0, height, 0);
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
    const auto onPage = [&](int x, int y) { return Vec2{float(x) / kPageWidth, float(y) / float(shelf.pageHeight)}; };
    const int left = shelf.used + 1, top = shelf.top + 1;
    shelf.used += padded.width;
    return {shelf.texture, onPage(left, top + bitmap.height), onPage(left + bitmap.width, top)};
}

}  // namespace engine
