// Turns a text into lines of placed characters. Lengths are in ems.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Letter {
    char32_t character;
    // Set inside a colour tag.
    std::optional<Color> color;
    // From the start of its line.
    float x = 0;
    int line = 0;
};

// The characters of a text; anything that is not a well-formed colour tag stays as it is.
std::vector<Letter> ReadLetters(std::string_view text, bool readsTags);

// Places the letters in lines no longer than `width`, and returns the length of each line.
std::vector<float> BreakLines(std::vector<Letter>& letters, float width);

}  // namespace engine
