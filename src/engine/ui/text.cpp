#include "engine/ui/text.h"

#include <limits>

#include "engine/ui/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/typesetting.h"
#include "engine/ui/utf8.h"

namespace engine {

// A text as it was last set, with all that went into it.
struct TextBlock {
    struct Settings {
        Vec2 room;
        float fontSize, lineHeight;
        bool wraps, shrinksToFit, readsTags;
        bool operator==(const Settings&) const = default;
    };

    std::string text;
    Settings settings;

    std::vector<Letter> letters;
    std::vector<float> lineLengths;
    float fontSize = 0;

    // In ems; the height runs from the top of the first line's characters to the bottom of the last one's.
    float Width() const { return lineLengths.empty() ? 0 : std::ranges::max(lineLengths); }
    float Height() const { return 1 + settings.lineHeight * float(std::max<int>(int(lineLengths.size()), 1) - 1); }
};

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 8;
// Keeps a text in a box of exactly its own size from being broken by rounding.
constexpr float kSlack = 0.05f;
constexpr float kWidestOutline = 0.15f;

void Set(TextBlock& block) {
    const TextBlock::Settings& settings = block.settings;
    const float width = settings.room.x > 0 ? settings.room.x + kSlack : kUnlimited;
    const float height = settings.room.y > 0 ? settings.room.y + kSlack : kUnlimited;
    block.letters = ReadLetters(block.text, settings.readsTags);
    block.fontSize = settings.fontSize;
    if (block.fontSize <= 0) return block.letters.clear();

    while (true) {
        block.lineLengths = BreakLines(block.letters, settings.wraps ? width / block.fontSize : kUnlimited);
        if (!settings.shrinksToFit) return;
        // A digit or a Latin letter is narrower than an em, and must not be measured as one.
        const float across = block.Width() > 0 ? width / block.Width() : kUnlimited;
        const float fitting = std::min(across, height / block.Height());
        if (fitting >= block.fontSize) return;
        if (!settings.wraps || block.fontSize <= kSmallestSize) {
            block.fontSize = fitting;
            return;
        }
        block.fontSize *= kShrinkStep;
    }
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    BIND_FIELDS(fields, text, fontSize, align, verticalAlign, wraps, shrinksToFit, readsTags, lineHeight, outline,
                shadow, outlineColor);
}

const TextBlock& Text::Typeset(Vec2 room) const {
    // Layouts ask with an open height and painting with a given one, in turn, so each keeps its own answer.
    std::shared_ptr<TextBlock>& block = room.y > 0 ? fitted_ : measured_;
    const TextBlock::Settings settings{room, fontSize, lineHeight, wraps, shrinksToFit, readsTags};
    if (!block || block->settings != settings || block->text != text) {
        block = std::make_shared<TextBlock>(text, settings);
        Set(*block);
    }
    return *block;
}

Vec2 Text::NaturalSize(float width) const {
    const TextBlock& block = Typeset({wraps ? width : 0, 0});
    return Vec2{block.Width(), block.Height() + lineHeight - 1} * block.fontSize;
}

void Text::Paint(Painter& painter, const Box& box) const {
    if (text.empty()) return;
    const TextBlock& block = Typeset(box.Size());
    const float size = block.fontSize;
    const float across = float(align) / 2, down = float(verticalAlign) / 2;
    const float top = box.max.y - (box.Size().y - block.Height() * size) * down;

    const auto paintLetters = [&](float growth, float drop, auto colorOf) {
        const Ink ink = painter.GlyphInk(size, growth);
        for (const Letter& letter : block.letters) {
            if (letter.character <= ' ') continue;
            const Vec2 pen{
                box.min.x + (box.Size().x - block.lineLengths[letter.line] * size) * across + letter.x * size,
                top - (0.5f + float(letter.line) * lineHeight + drop) * size};
            if (!painter.CanSee({pen - Vec2{size, size}, pen + Vec2{2 * size, size}})) continue;
            const font::Glyph& glyph = font::GlyphOf(letter.character);
            if (!glyph.field.texture) continue;
            painter.Quad({pen + glyph.box.min * size, pen + glyph.box.max * size}, glyph.field, colorOf(letter), ink);
        }
    };

    if (outline > 0) {
        // Outlines overlap, so they fade faster than the letters, which would otherwise turn dark.
        const auto edgeColor = [&](const Letter&) {
            return outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
        };
        if (shadow > 0) paintLetters(std::min(outline, kWidestOutline), shadow, edgeColor);
        paintLetters(std::min(outline, kWidestOutline), 0, edgeColor);
    }
    paintLetters(0, 0, [&](const Letter& letter) {
        return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    });
}

float Text::FontSizeIn(Vec2 room) const {
    return Typeset(room).fontSize;
}

std::string Text::PlainText() const {
    std::u32string characters;
    for (const Letter& letter : ReadLetters(text, readsTags)) characters += letter.character;
    return EncodeUtf8(characters);
}

std::string MissingGlyphs(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < ' ' || font::Has(character); });
    return EncodeUtf8(characters);
}

REGISTER_COMPONENT(Text);

}  // namespace engine
