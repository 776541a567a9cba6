#include "engine/ui/atlas.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
// The first page takes what every screen shows. Later ones come for a few more pictures, mostly those of effects, and
// are half as tall, since each costs its whole size in memory however little of it is used.
constexpr int kFirstPageHeight = 2048, kLaterPageHeight = 1024;
// A picture with a longer side than this gets a texture of its own.
constexpr int kLargestShared = 700;

// Fills from the top down: each picture goes where the lower edge of those already placed is highest up, so pictures
// of any size pack closely however they arrive.
struct Page {
    // From `x` to the next step's, the page is taken down to row `y`.
    struct Step {
        int x, y;
    };

    gl::Texture texture;
    int height;
    std::vector<Step> edge{{0, 0}};

    // The top left corner of a free place, which is then taken; nothing when none is large enough.
    std::optional<std::pair<int, int>> Take(int width, int tall) {
        size_t best = edge.size();
        int bestY = height;
        for (size_t i = 0; i < edge.size() && edge[i].x + width <= kPageWidth; ++i) {
            int y = 0;
            for (size_t j = i; j < edge.size() && edge[j].x < edge[i].x + width; ++j) y = std::max(y, edge[j].y);
            if (y + tall <= height && y < bestY) best = i, bestY = y;
        }
        if (best == edge.size()) return std::nullopt;

        const int left = edge[best].x, right = left + width;
        size_t covered = best;
        int yAtRight = 0;
        for (; covered < edge.size() && edge[covered].x < right; ++covered) yAtRight = edge[covered].y;
        std::vector<Step> replacement{{left, bestY + tall}};
        if (right < kPageWidth && (covered == edge.size() || edge[covered].x != right)) {
            replacement.push_back({right, yAtRight});
        }
        edge.erase(edge.begin() + ptrdiff_t(best), edge.begin() + ptrdiff_t(covered));
        edge.insert(edge.begin() + ptrdiff_t(best), replacement.begin(), replacement.end());
        const auto same = std::ranges::unique(edge, {}, &Step::y);
        edge.erase(same.begin(), same.end());
        return std::pair{left, bestY};
    }
};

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

void Upload(const gl::Texture& texture, int x, int y, const Bitmap& bitmap) {
    texture.Write(x, y, bitmap.width, bitmap.height, bitmap.pixels.data());
}

Atlas* living = nullptr;
unsigned generation = 0;

}  // namespace

struct Atlas::Pages {
    std::vector<Page> shared;
    std::vector<gl::Texture> own;
};

Atlas::Atlas() : pages_(std::make_unique<Pages>()) {
    living = this;
    ++generation;
}

Atlas::~Atlas() {
    if (living == this) living = nullptr;
}

unsigned Atlas::Generation() {
    return generation;
}

TextureRegion AddToAtlas(const Bitmap& bitmap) {
    if (!living) {
        LogError("A picture of {}x{} was drawn without an atlas", bitmap.width, bitmap.height);
        return {};
    }
    if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
        const gl::Texture& texture = living->pages_->own.emplace_back(bitmap.width, bitmap.height);
        Upload(texture, 0, 0, bitmap);
        return {texture.Id(), {0, 1}, {1, 0}};
    }
    std::vector<Page>& pages = living->pages_->shared;
    const Bitmap padded = WithRim(bitmap);
    for (size_t i = 0;; ++i) {
        if (i == pages.size()) {
            const int height = pages.empty() ? kFirstPageHeight : kLaterPageHeight;
            pages.push_back({gl::Texture(kPageWidth, height), height});
        }
        Page& page = pages[i];
        const auto corner = page.Take(padded.width, padded.height);
        if (!corner) continue;
        Upload(page.texture, corner->first, corner->second, padded);
        const auto onPage = [&](int x, int y) { return Vec2{float(x) / kPageWidth, float(y) / float(page.height)}; };
        const int left = corner->first + 1, top = corner->second + 1;
        return {page.texture.Id(), onPage(left, top + bitmap.height), onPage(left + bitmap.width, top)};
    }
}

}  // namespace engine
