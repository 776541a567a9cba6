/*
 * Finds sprites by name and supplies copies of them in the atlas at a few fixed scales.
 * `FindSprite` keeps one `SpriteFile` per found name, which the `Sprite` objects of that name
 * share. Finding reads no more than the size and borders; `Region` decodes a copy when it is first
 * asked for. A change of `Atlas::Generation` empties the stored regions, and they are filled again
 * on demand.
 */
#include "engine/ui/sprite.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/ui/atlas.h"
#include "engine/ui/flags.h"

namespace engine {

struct SpriteFile {
    // Twice the size (drawn pictures only), the size itself, a half, a quarter and an eighth.
    static constexpr int kCopies = 5;

    std::string name, path;
    Vec2 size;
    Edges borders;
    std::array<TextureRegion, kCopies> copies;
    // The atlas that the copies are in.
    unsigned atlas = 0;

    bool IsDrawing() const { return path.ends_with(".svg"); }
};

namespace {

constexpr std::string_view kFlagPrefix = "flags/";
constexpr float kLargestDoubled = 256;
// A copy may be enlarged this much on the screen before the next larger one is taken.
constexpr float kTolerance = 1.15f;

std::optional<std::string> FindFile(std::string_view name) {
    if (name.starts_with(kFlagPrefix)) {
        std::string path = fmt::format("{}/{}.png", kFlagFolder, name.substr(kFlagPrefix.size()));
        return std::filesystem::exists(path) ? std::optional(path) : std::nullopt;
    }
    // A drawing wins over a PNG of the same name.
    const std::optional<std::string> drawing = FindContentFile(fmt::format("sprites/{}.svg", name));
    return drawing ? drawing : FindContentFile(fmt::format("sprites/{}.png", name));
}

// From the file's first bytes, so that a run without drawing decodes nothing.
Vec2 ReadSize(const SpriteFile& file) {
    std::string head(512, '\0');
    std::ifstream(file.path, std::ios::binary).read(head.data(), std::ssize(head));
    // The space before the name keeps "stroke-width" from matching "width". A missing attribute
    // gives 0, which `FindSprite` refuses.
    const auto attribute = [&](std::string_view start) {
        const size_t at = head.find(start);
        return at == head.npos ? 0 : std::strtof(&head[at + start.size()], nullptr);
    };
    // A PNG holds its width at byte 16 and its height at byte 20, four bytes each with the highest
    // first. The lower two are read, so 1 and 44 make 300.
    const auto bigEndian = [&](int at) { return float(uint8_t(head[at + 2]) << 8 | uint8_t(head[at + 3])); };
    return file.IsDrawing() ? Vec2{attribute(" width=\""), attribute(" height=\"")}
                            : Vec2{bigEndian(16), bigEndian(20)};
}

SpriteFile* FindSprite(std::string_view name) {
    // Entries of a map keep their address as it grows, so the pointers held by sprites stay valid.
    // Names that aren't found are not stored and are searched for again.
    static std::map<std::string, SpriteFile, std::less<>> files;
    if (const auto known = files.find(name); known != files.end()) return &known->second;

    const std::optional<std::string> path = FindFile(name);
    if (!path) return nullptr;
    SpriteFile file{std::string(name), *path};
    file.size = ReadSize(file);
    if (file.size.x <= 0 || file.size.y <= 0) return nullptr;
    if (const Json* slices = LoadContentJson("sprites/slices.json"); slices && slices->Find(name)) {
        ReadValue(Source{(*slices)[name], "sprites/slices.json"}, file.borders);
    }
    return &files.emplace(name, std::move(file)).first->second;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half{bitmap.width / 2, bitmap.height / 2};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // The upper left of four source pixels, at column 2x and row 2y. An odd last column or
            // row is left out.
            const uint32_t* corner = &bitmap.pixels[size_t(y * bitmap.width + x) * 2];
            // Two channels are summed at a time, each in 16 bits.
            constexpr uint32_t kEven = 0x00ff00ff;
            uint32_t even = 0, odd = 0;
            for (const uint32_t pixel : {corner[0], corner[1], corner[bitmap.width], corner[bitmap.width + 1]}) {
                even += pixel & kEven;
                odd += pixel >> 8 & kEven;
            }
            // Four channels sum to at most 1020, which fits in 16 bits. The shift divides by 4,
            // and the mask removes bits that slid down from the neighbouring channel.
            half.pixels.push_back((even >> 2 & kEven) | (odd >> 2 & kEven) << 8);
        }
    }
    return half;
}

std::optional<Bitmap> Decode(const SpriteFile& file, float scale) {
    const int width = std::max(1, RoundToInt(file.size.x * scale));
    SDL_RWops* stream = SDL_RWFromFile(file.path.c_str(), "rb");
    if (!stream) return std::nullopt;
    // A drawing is rendered at the wanted width, with 0 letting the height follow. A PNG comes at
    // full size and is halved below while it is at least twice as wide as wanted: 256 at a scale
    // of 0.25 goes to 128, then 64.
    SDL_Surface* loaded = file.IsDrawing() ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) return std::nullopt;

    Bitmap bitmap{surface->w, surface->h, std::vector<uint32_t>(size_t(surface->w) * surface->h)};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows of a surface may be padded, so each start is taken from the pitch.
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        auto* to = reinterpret_cast<uint8_t*>(&bitmap.pixels[size_t(y) * bitmap.width]);
        // Multiplies colour by alpha, so that transparent pixels don't tint the averages in
        // `Halved`. `i | 3` is the alpha byte of the same pixel, and 127 rounds to nearest: 200 at
        // alpha 128 becomes 100.
        for (int i = 0; i < bitmap.width * 4; ++i) to[i] = i % 4 == 3 ? from[i] : (from[i] * from[i | 3] + 127) / 255;
    }
    SDL_FreeSurface(surface);
    while (bitmap.width >= width * 2 && bitmap.height >= 2) bitmap = Halved(bitmap);
    return bitmap;
}

TextureRegion White() {
    static TextureRegion white;
    static unsigned atlas = 0;
    // The pixel must be added again for each atlas generation, as its old region belongs to the
    // last one.
    if (atlas != Atlas::Generation()) white = AddToAtlas({1, 1, {0xffffffff}}), atlas = Atlas::Generation();
    return white;
}

}  // namespace

Sprite::Sprite(std::string_view name) : file_(FindSprite(name)) {
    // The sprite stays usable without a file: its size is zero and its region is white.
    if (!file_) LogError("There is no sprite \"{}\"", name);
}

bool Sprite::Exists(std::string_view name) {
    // A successful check also stores the entry, so creating the sprite afterwards is a mere
    // lookup.
    return FindSprite(name) != nullptr;
}

std::string_view Sprite::Name() const {
    return file_ ? file_->name : std::string_view();
}

Vec2 Sprite::Size() const {
    return file_ ? file_->size : Vec2{};
}

Edges Sprite::Borders() const {
    return file_ ? file_->borders : Edges{};
}

TextureRegion Sprite::Region(float scale) const {
    if (!file_) return White();
    const bool canDouble = file_->IsDrawing() && std::max(file_->size.x, file_->size.y) <= kLargestDoubled;
    // Copies 0 to 4 have scales 2, 1, 0.5, 0.25 and 0.125. For a wanted 0.55 the half is taken,
    // since 0.5 * 1.15 = 0.575 still covers it; 0.6 gets the full size.
    const auto scaleOf = [](int copy) { return 2.f / float(1 << copy); };
    int copy = canDouble ? 0 : 1;
    while (copy + 1 < SpriteFile::kCopies && scaleOf(copy + 1) * kTolerance >= scale) ++copy;

    // Must come before the lookup below, or a region of the former atlas would be returned.
    if (file_->atlas != Atlas::Generation()) file_->copies = {}, file_->atlas = Atlas::Generation();
    TextureRegion& region = file_->copies[copy];
    if (!region.texture) {
        const std::optional<Bitmap> bitmap = Decode(*file_, scaleOf(copy));
        if (!bitmap) LogError("{}: {}", file_->path, IMG_GetError());
        // After a failed decode the white region is stored in the copy's place, so the file isn't
        // decoded again at each call.
        region = bitmap ? AddToAtlas(*bitmap) : White();
    }
    return region;
}

void ReadValue(const Source& source, Sprite& field) {
    const std::string& name = source.value.AsString();
    // An empty string means no sprite and is accepted without an error.
    const bool isNone = source.value.IsString() && name.empty();
    if (source.Expect(isNone || Sprite::Exists(name), "the name of a sprite")) field = isNone ? Sprite() : Sprite(name);
}

void ReadValue(const Source& source, Edges& field) {
    std::array<float, 4> sides;
    // One number serves all four sides; otherwise four are read, in the order left, top, right,
    // bottom.
    sides.fill(source.value.AsFloat());
    if (!source.value.IsNumber()) ReadValue(source, sides);
    field = {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace engine
