// An older front for analytics events. It prepares names for a service that takes fewer than 40 characters, and
// delivers nothing: events that are to arrive go through KRVAnalysis.
#pragma once

#include "game/prelude.h"

namespace game {

class EventManager {
public:
    enum class GameStatus { start, fail, complete };

    // Each gives the text that it would deliver.
    static std::string SendEvent(std::string eventName);
    static std::string SendProgressionEvent(std::string eventName, GameStatus status);
    // `eventData` alternates keys and values; there is one "name:key:value" for each pair.
    static std::vector<std::string> SendEventWithParameter(const std::string& eventName,
                                                           const std::vector<std::string>& eventData);

    static void ControlStringBeforeSendEvent(std::string& text);
};

}  // namespace game
