// Every text that the player reads comes from one table, the union of content/texts/*.json, which is read at its first
// use and kept for the whole run.
//
//     label->text = Localize("ui_level", level + 1);       // fills "{0}"
//     label->text = Localize(Concat("boss_name_", id));
#pragma once

#include "game/foundation/utilities/concat.h"

namespace game {

class LocalizationManager {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // A key that the table lacks stands for its own text.
    static std::string GetChineseText(std::string_view key);
    // Puts the parameters in the places of "{0}", "{1}"...; "{{" and "}}" are plain braces.
    static std::string GetChineseText(std::string_view key, std::span<const std::string> parameters);
    static bool HasText(std::string_view key);
    static const Table& Texts();
    // Forgets the table, which is read again at its next use.
    static void ResetLanguage();
};

template <class... Parameters>
std::string Localize(std::string_view key, const Parameters&... parameters) {
    if constexpr (sizeof...(parameters) == 0) {
        return LocalizationManager::GetChineseText(key);
    } else {
        return LocalizationManager::GetChineseText(key, std::array{ToText(parameters)...});
    }
}

// An authored field that names a text. Reading it fails when the table lacks the key.
struct TextKey {
    operator std::string_view() const { return key; }

    std::string key;
};

void ReadValue(const Source& source, TextKey& field);

// Capitalises the first letter of each word and lowers the rest, but leaves words in capitals alone.
std::string ToTitleCase(std::string text);

}  // namespace game
