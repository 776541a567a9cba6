// Shows UTF-8 text in the bold interface font, white with a dark outline unless told otherwise. It never leaves its
// box: what is too long is set smaller. Parts may be coloured with <color=#rrggbb>...</color>.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

struct TextBlock;

class Text : public Graphic {
public:
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    void Describe(Fields& fields) override;
    Vec2 NaturalSize(float width) const override;
    void Paint(Painter& painter, const Box& box) const override;

    // The text as it reads, without its tags.
    std::string PlainText() const;
    // The font size at which it is set in a box of this size.
    float FontSizeIn(Vec2 room) const;

    std::string text;
    // The height of a Chinese character, in interface units.
    float fontSize = 44;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // Breaks lines at the box's width, never before closing punctuation nor inside a Latin word.
    bool wraps = false;
    bool shrinksToFit = true;
    // Switch it off for what a player has typed.
    bool readsTags = true;
    // These three are shares of the font size. The outline can be up to 0.15; the shadow is the outline, dropped.
    float lineHeight = 1.25f;
    float outline = 0.1f;
    float shadow = 0.05f;
    Color outlineColor = Color::Hex(0x261a45);

private:
    const TextBlock& Typeset(Vec2 room) const;

    mutable std::shared_ptr<TextBlock> measured_, fitted_;
};

// The characters of `text` that the font lacks; they are drawn as a box.
std::string MissingGlyphs(std::string_view text);

}  // namespace engine
