/*
 * Rasterises characters, turns their coverage into distance fields and caches the outcome. On a
 * miss GlyphOf runs MakeGlyph, which draws the character, has DistanceField measure it and adds
 * the field to the atlas. The face is opened on first use; if that fails, Has answers false,
 * advances are one em and glyphs are empty. Caches and scratch memory are unlocked statics, so
 * calls must not overlap between threads.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/ui/atlas.h"

namespace engine::font {
namespace {

constexpr const char* kFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedChineseFace = 2;
constexpr char32_t kReplacement = U'□';
// Glyphs are rasterised with this many pixels to the em, and their fields kept at half that.
constexpr int kEm = 96;
// 96 / 6 = 16 pixels of paper around the ink, just enough for the field to fall to 0 within the
// bitmap.
constexpr int kMargin = int(kEm * kSpread);
constexpr float kMiddleAboveBaseline = 0.38f;
constexpr float kFar = 1e9f;

TTF_Font* Face() {
    // Runs once, so a failure is logged once and not tried again.
    static TTF_Font* const face = []() -> TTF_Font* {
        TTF_Font* opened = TTF_Init() == 0 ? TTF_OpenFontIndex(kFile, kEm, kSimplifiedChineseFace) : nullptr;
        if (opened) {
            TTF_SetFontHinting(opened, TTF_HINTING_NONE);
        } else {
            LogError("The font {} cannot be opened: {}", kFile, TTF_GetError());
        }
        return opened;
    }();
    return face;
}

char32_t Drawable(char32_t character) {
    return Has(character) ? character : kReplacement;
}

// Makes each of `count` squared distances the least that it can be by way of any other: the lower envelope of their
// parabolas.
void SpreadAlongLine(float* line, int count, int stride) {
    struct Parabola {
        int at;
        float height, from;
    };
    static std::vector<Parabola> envelope;
    envelope.clear();
    for (int at = 0; at < count; ++at) {
        const float height = line[at * stride];
        // Far cells add no parabola. If the whole line is far the envelope stays empty, and the
        // line is left as it was.
        if (height >= kFar) continue;
        float from = -kFar;
        // Finds where the new parabola dips below the last one: with equal heights at 0 and 4 that
        // is 16 / 8 = 2. If this is no later than where the last one starts, the last is lowest
        // nowhere and is dropped.
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            from = (height - last.height + float(at * at - last.at * last.at)) / float(2 * (at - last.at));
            if (from > last.from) break;
        }
        envelope.push_back({at, height, from});
    }
    for (int at = 0, lowest = 0; at < count && !envelope.empty(); ++at) {
        while (lowest + 1 < std::ssize(envelope) && envelope[lowest + 1].from < float(at)) ++lowest;
        const int way = at - envelope[lowest].at;
        line[at * stride] = envelope[lowest].height + float(way * way);
    }
}

// For each pixel, the squared distance to the ink, or to the paper.
std::vector<float> SquaredDistances(std::vector<float> cover, int width, int height, bool toInk) {
    for (float& pixel : cover) {
        const float wanted = toInk ? pixel : 1 - pixel;
        // Coverage tells how far the edge is from the pixel's middle: at 0.5 it runs through it,
        // at 0.25 it is a quarter of a pixel away, which is stored as 0.0625. Pixels without any
        // coverage start as far and get their distance from the passes below.
        const float toEdge = std::max(0.f, 0.5f - wanted);
        pixel = wanted <= 0 ? kFar : toEdge * toEdge;
    }
    // Squared distances along the two axes add up, so a pass over the columns and then one over
    // the results in the rows gives the true straight-line distance.
    for (int x = 0; x < width; ++x) SpreadAlongLine(&cover[x], height, width);
    for (int y = 0; y < height; ++y) SpreadAlongLine(&cover[size_t(y) * width], width, 1);
    return cover;
}

// Halves the resolution by averaging blocks of two by two pixels. Width and height must be even,
// or the last block would reach past its row or past the end.
Bitmap DistanceField(const std::vector<float>& cover, int width, int height) {
    const std::vector<float> toInk = SquaredDistances(cover, width, height, true);
    const std::vector<float> toPaper = SquaredDistances(cover, width, height, false);
    Bitmap field{width / 2, height / 2};
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            float depth = 0;
            for (const int step : {0, 1, width, width + 1}) {
                const size_t i = size_t(y) * width + x + step;
                depth += (std::sqrt(toPaper[i]) - std::sqrt(toInk[i])) / 4;
            }
            // The edge maps to the middle of the range, and 16 pixels either way to its ends: 8
            // pixels inside gives 0.5 + 8 / 32 = 0.75, stored as 191. The multiplication repeats
            // that byte in all four channels.
            field.pixels.push_back(uint32_t(Clamp01(0.5f + depth / (2 * kMargin)) * 255 + 0.5f) * 0x01010101);
        }
    }
    return field;
}

Glyph MakeGlyph(char32_t character) {
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!Face() || TTF_GlyphMetrics32(Face(), character, &left, &right, &bottom, &top, nullptr) != 0) return {};
    // Characters without ink, such as a space, end here and take no room in the atlas.
    if (right <= left || top <= bottom) return {};
    // With these two colours, a pixel's palette index is its coverage.
    SDL_Surface* line = TTF_RenderGlyph32_Shaded(Face(), character, {255, 255, 255, 255}, {0, 0, 0, 255});
    if (!line) return {};

    // Rounded up to even sizes, as DistanceField needs: ink 61 wide gives 61 + 32 = 93, and so 94.
    const int width = (right - left + 2 * kMargin + 1) / 2 * 2, height = (top - bottom + 2 * kMargin + 1) / 2 * 2;
    // The place in the rendered surface that the bitmap's top left corner falls on. It can be
    // negative because of the margin; the loops below then skip what lies outside the surface, and
    // the cover stays 0 there.
    const int lineX = std::max(left, 0) - kMargin, lineY = std::max(TTF_FontAscent(Face()) - top, 0) - kMargin;
    std::vector<float> cover(size_t(width) * height);
    for (int y = std::max(0, -lineY); y < std::min(height, line->h - lineY); ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(line->pixels) + (lineY + y) * line->pitch;
        for (int x = std::max(0, -lineX); x < std::min(width, line->w - lineX); ++x) {
            cover[size_t(y) * width + x] = float(row[lineX + x]) / 255;
        }
    }
    SDL_FreeSurface(line);

    // Metrics count upward from the baseline, while glyph boxes count from the middle of the line,
    // hence the shift down. A row added by rounding lies at the bottom.
    const Vec2 corner =
        Vec2{float(left - kMargin), float(top + kMargin - height)} / kEm - Vec2{0, kMiddleAboveBaseline};
    return {{corner, corner + Vec2{float(width), float(height)} / kEm},
            AddToAtlas(DistanceField(cover, width, height))};
}

}  // namespace

bool Has(char32_t character) {
    return Face() && TTF_GlyphIsProvided32(Face(), character);
}

float Advance(char32_t character) {
    static std::unordered_map<char32_t, float> advances;
    const auto [found, isNew] = advances.try_emplace(character);
    if (isNew) {
        int pixels = kEm;
        if (Face()) TTF_GlyphMetrics32(Face(), Drawable(character), nullptr, nullptr, nullptr, nullptr, &pixels);
        found->second = float(pixels) / kEm;
    }
    return found->second;
}

const Glyph& GlyphOf(char32_t character) {
    static std::unordered_map<char32_t, Glyph> glyphs;
    static unsigned atlas = 0;
    // Regions from an earlier atlas are void, so all glyphs are made anew. References handed out
    // before end here too; merely adding glyphs leaves them valid.
    if (atlas != Atlas::Generation()) glyphs.clear(), atlas = Atlas::Generation();
    const auto [found, isNew] = glyphs.try_emplace(character);
    if (isNew) found->second = MakeGlyph(Drawable(character));
    return found->second;
}

}  // namespace engine::font
