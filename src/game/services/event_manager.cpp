/*
 * Builds the texts of analytics events and returns them to the caller.
 * ControlStringBeforeSendEvent shortens a text in place, and the builders apply it to single parts
 * before these are joined with colons.
 */
#include "game/services/event_manager.h"

namespace game {
namespace {

constexpr size_t kLongestName = 39;

std::string Shortened(std::string text) {
    EventManager::ControlStringBeforeSendEvent(text);
    return text;
}

}  // namespace

std::string EventManager::SendEvent(std::string eventName) {
    return Shortened(std::move(eventName));
}

std::string EventManager::SendProgressionEvent(std::string eventName, GameStatus status) {
    return fmt::format("{}:{}", Shortened(std::move(eventName)), EnumName(status));
}

std::vector<std::string> EventManager::SendEventWithParameter(const std::string& eventName,
                                                              const std::vector<std::string>& eventData) {
    std::vector<std::string> texts;
    // A last key without a value is dropped: five entries give two texts.
    for (size_t i = 0; i + 1 < eventData.size(); i += 2) {
        texts.push_back(fmt::format("{}:{}:{}", eventName, Shortened(eventData[i]), Shortened(eventData[i + 1])));
    }
    return texts;
}

void EventManager::ControlStringBeforeSendEvent(std::string& text) {
    if (text.size() <= kLongestName) return;
    // Lowercasing comes first so that capital vowels go too. A text of 45 characters with 10
    // vowels ends at 35 and is not cut; with 2 vowels it is left at 43 and is cut to 39.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    std::erase_if(text, [](char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; });
    if (text.size() > kLongestName) text.resize(kLongestName);
}

}  // namespace game
