// Plain letters, for comparing and sorting Latin text.
#pragma once

#include "game/prelude.h"

namespace game {

// Drops combining accents and those of the Latin letters up to U+017F, and dots a dotless i.
std::string RemoveDiacritics(std::string_view text);

}  // namespace game
