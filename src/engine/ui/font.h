// The interface font. Each glyph is kept once, as a field of distances from its edge, from which any size and any
// outline can be drawn. Lengths are in ems, from the pen, which runs along the middle of the line.
#pragma once

#include "engine/ui/rect.h"

namespace engine::font {

// The field runs from 0, this far outside the edge, to 1, this far inside it.
inline constexpr float kSpread = 1.f / 6;

struct Glyph {
    Box box;
    // Without a texture when there is nothing to draw.
    TextureRegion field;
};

bool Has(char32_t character);
float Advance(char32_t character);
// Needs GL.
const Glyph& GlyphOf(char32_t character);

}  // namespace engine::font
