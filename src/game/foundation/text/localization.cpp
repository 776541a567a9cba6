/*
 * Serves the game's texts by key from a table merged out of the JSON files in the texts folder.
 * Lookups go through Texts, which reads the files when no table is loaded, so the first lookup
 * after the start or after ResetLanguage bears the cost. A missing key is logged and shown as
 * itself, while a TextKey field reports it as soon as the content is read. Fill puts in the
 * parameters, and ToTitleCase works on any text without the table.
 */
#include "game/foundation/text/localization.h"

#include <cctype>
#include <charconv>

#include "engine/content/files.h"

namespace game {
namespace {

std::optional<LocalizationManager::Table> loadedTable;

LocalizationManager::Table ReadTable() {
    LocalizationManager::Table table;
    for (const std::string& name : ListContent("texts", ".json")) {
        const std::string path = fmt::format("texts/{}.json", name);
        const Json* file = LoadContentJson(path);
        if (!file) continue;
        const auto add = [&](const std::string& key, const Json& text) {
            if (!text.IsString()) LogError("{}: {} is no text", path, key);
            // emplace does not overwrite, so the first definition stays and a later one is only
            // logged.
            if (!table.emplace(key, text.AsString()).second) LogError("{}: {} is defined twice", path, key);
        };
        // A file is either flat, or a translator's list: {"Chinese": [{"key": ..., "value": ...}]}.
        if (const Json& list = (*file)["Chinese"]; list.IsArray()) {
            for (const Json& entry : list.Items()) add(entry["key"].AsString(), entry["value"]);
        } else {
            for (size_t i = 0; i < file->Keys().size(); ++i) add(file->Keys()[i], (*file)[i]);
        }
    }
    return table;
}

// A placeholder without a parameter stays as it is written.
std::string Fill(std::string_view text, std::span<const std::string> parameters) {
    std::string filled;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end; ++at) {
        // Doubled braces are tested first, or "{{0}}" would be taken for a placeholder.
        if ((*at == '{' || *at == '}') && at + 1 < end && at[1] == *at) {
            ++at;
        } else if (*at == '{') {
            size_t number = 0;
            const auto [close, error] = std::from_chars(at + 1, end, number);
            if (error == std::errc() && close < end && *close == '}' && number < parameters.size()) {
                filled += parameters[number];
                // Stops on the closing brace, which the loop's own step then passes.
                at = close;
                continue;
            }
        }
        filled += *at;
    }
    return filled;
}

}  // namespace

const LocalizationManager::Table& LocalizationManager::Texts() {
    if (!loadedTable) loadedTable = ReadTable();
    return *loadedTable;
}

// References and iterators obtained from Texts are invalid after this.
void LocalizationManager::ResetLanguage() {
    loadedTable.reset();
}

bool LocalizationManager::HasText(std::string_view key) {
    return Texts().contains(key);
}

std::string LocalizationManager::GetChineseText(std::string_view key) {
    const auto found = Texts().find(key);
    if (found != Texts().end()) return found->second;
    LogWarning("There is no text for {}", key);
    return std::string(key);
}

std::string LocalizationManager::GetChineseText(std::string_view key, std::span<const std::string> parameters) {
    const std::string text = GetChineseText(key);
    // A missing key comes back untouched, without Fill, so that it can be recognised exactly as it
    // was asked for.
    return HasText(key) ? Fill(text, parameters) : text;
}

void ReadValue(const Source& source, TextKey& field) {
    ReadValue(source, field.key);
    if (!LocalizationManager::HasText(field.key)) source.Fail(fmt::format("there is no text for {}", field.key));
}

// A word starts at a letter and runs on through letters, digits, apostrophes and the bytes of
// non-ASCII characters, so "don't" is one word.
std::string ToTitleCase(std::string text) {
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0; };
    const auto isInWord = [](unsigned char c) { return std::isalnum(c) || c == '\'' || c >= 0x80; };
    const auto isLower = [](unsigned char c) { return std::islower(c) != 0; };
    for (auto word = text.begin(); (word = std::find_if(word, text.end(), isLetter)) != text.end();) {
        const auto end = std::find_if_not(word, text.end(), isInWord);
        // One small letter is enough for a word to be recast: "BOSS fIGHT" becomes "BOSS Fight".
        if (std::any_of(word, end, isLower)) {
            std::transform(word, end, word, [](unsigned char c) { return char(std::tolower(c)); });
            *word = char(std::toupper(*word));
        }
        word = end;
    }
    return text;
}

}  // namespace game
