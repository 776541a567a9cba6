#include "game/foundation/text/diacritics.h"

namespace game {
namespace {

constexpr size_t kFirstAccented = 0xc0, kFirstCombining = 0x300, kLastCombining = 0x36f;
// The plain letter of each code from kFirstAccented on; a dot for one that is a letter of its own.
constexpr std::string_view kPlainLetters =
    "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..aaaaaa.ceeeeiiii.nooooo..uuuuy.yAaAaAaCcCcCcCcDd..EeEeEeEeEeGgGg"
    "GgGgHh..IiIiIiIiIi..JjKk.LlLlLl....NnNnNn...OoOoOo..RrRrRrSsSsSsSsTtTt..UuUuUuUuUuUuWwYyYZzZzZz.";

}  // namespace

std::string RemoveDiacritics(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // All codes of interest take two bytes.
        const bool isPair = (text[i] & 0xe0) == 0xc0 && i + 1 < text.size();
        const size_t code = isPair ? (text[i] & 0x1f) << 6 | (text[i + 1] & 0x3f) : 0;
        if (code >= kFirstCombining && code <= kLastCombining) {
            ++i;
        } else if (code - kFirstAccented < kPlainLetters.size() && kPlainLetters[code - kFirstAccented] != '.') {
            plain += kPlainLetters[code - kFirstAccented];
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace game
