/*
 * Converts between UTF-8 bytes and code points by bit arithmetic, replacing malformed input
 * instead of failing.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd, kLast = 0x10ffff;
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        // The leading one bits give the length: 0 for ASCII, 1 for a stray follower. For e4 b8 ad
        // it is 3, the lead keeps 4, and the followers make it 4e2d.
        const size_t length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        size_t used = 1;
        for (; used < length && used < text.size() && (text[used] & 0xc0) == 0x80; ++used) {
            character = character << 6 | (text[used] & 0x3f);
        }
        const bool isValid = length == 0 || (length >= 2 && length <= 4 && used == length && character <= kLast);
        characters += isValid ? character : kReplacement;
        // Only the bytes read are skipped, so a character after a truncated one survives.
        text.remove_prefix(used);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast keeps the low byte: 4e2d has two followers, so e0 joined with 4 gives e4.
        const unsigned marker = followers == 0 ? 0 : 0xff80 >> followers;
        text += char(marker | character >> 6 * followers);
        for (int i = followers - 1; i >= 0; --i) text += char(0x80 | (character >> 6 * i & 0x3f));
    }
    return text;
}

}  // namespace engine
