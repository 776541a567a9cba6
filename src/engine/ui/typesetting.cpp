/*
 * Turns UTF-8 text into letters with their colours, then gives each a line and a place on it.
 * ReadLetters must come first, as BreakLines works on its result in place. BreakLines overwrites
 * every position, so the same letters can be broken again for another width without reading the
 * text anew.
 */
#include "engine/ui/typesetting.h"

#include <charconv>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kOpeningTag = U"<color=#", kClosingTag = U"</color>";
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉」』】”’…—·％,.;:?!)]}% ";
constexpr std::u32string_view kNeverLast = U"（《〈「『【“‘([{";
constexpr char32_t kFirstIdeographic = 0x2e80;

// Takes six digits, or eight with alpha last: "ff000080" gives ff0000 with alpha 128/255. Parsing
// must reach the end, so a stray character rejects the whole colour.
std::optional<Color> ParseColor(std::u32string_view digits) {
    const std::string text = EncodeUtf8(digits);
    const char* end = text.data() + text.size();
    unsigned bits = 0;
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
    return text.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

// A space belongs to the never-first set, so a break falls after it and not before it. Between two
// Latin letters there is none.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

}  // namespace

// Colours form a stack, so a closing tag brings back the colour around it. With none open, a
// closing tag stays as text.
std::vector<Letter> ReadLetters(std::string_view text, bool readsTags) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (readsTags && rest.starts_with(kOpeningTag)) {
            const size_t end = rest.find('>');
            // In "<color=#ff0000>" the bracket is at 14 and the prefix is 8 long, which leaves 6
            // digits. Without a bracket the rest of the text is parsed, and the check below
            // refuses it.
            const auto color = ParseColor(rest.substr(kOpeningTag.size(), end - kOpeningTag.size()));
            if (color && end != rest.npos) {
                colors.push_back(*color);
                rest.remove_prefix(end + 1);
                continue;
            }
        }
        if (!colors.empty() && rest.starts_with(kClosingTag)) {
            colors.pop_back();
            rest.remove_prefix(kClosingTag.size());
            continue;
        }
        const char32_t character = rest[0] == '\t' ? ' ' : rest[0];
        // Dropping the carriage return makes "\r\n" a single line break.
        if (character != '\r')
            letters.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back())});
        rest.remove_prefix(1);
    }
    return letters;
}

// Fills each line as far as it goes and starts the next where it ended. A newline belongs to the
// line that it ends, so "a\n" is one line, and an empty text has none.
std::vector<float> BreakLines(std::vector<Letter>& letters, float width) {
    std::vector<float> lengths;
    for (size_t start = 0; start < letters.size();) {
        size_t end = start, lastBreak = start;
        for (float pen = 0; end < letters.size(); ++end) {
            Letter& letter = letters[end];
            if (end > start && MayBreakBetween(letters[end - 1].character, letter.character)) lastBreak = end;
            letter.x = pen;
            letter.line = int(lengths.size());
            if (letter.character == '\n') {
                ++end;
                break;
            }
            pen += font::Advance(letter.character);
            // If every advance were 1 and the width 3, "ab cde" would overflow at "c" and break
            // there, giving lines of 2 and 3. The first letter is always accepted, or a narrow
            // width would never advance; spaces may hang over the edge.
            if (pen > width && end > start && letter.character != ' ') {
                // A word that is longer than the line is broken wherever the line ends.
                if (lastBreak > start) end = lastBreak;
                break;
            }
        }
        // Trailing spaces and the newline are left out of the length, so they do not shift an
        // aligned line.
        size_t last = end;
        while (last > start && letters[last - 1].character <= ' ') --last;
        lengths.push_back(last == start ? 0 : letters[last - 1].x + font::Advance(letters[last - 1].character));
        start = end;
    }
    return lengths;
}

}  // namespace engine
