// An event for the publisher's SDK: a name and two lists of parameters, which keep their order.
#pragma once

#include "game/prelude.h"

namespace game {

class TrackEvent {
public:
    explicit TrackEvent(std::string eventName) : EventName(std::move(eventName)) {}

    // A key that is already there is an error, and keeps its first value.
    void AddCallbackParameter(const std::string& key, std::string value);
    void AddPartnerParameter(const std::string& key, std::string value);
    std::string ToJson() const;

    std::string EventName;

private:
    Json callbackParameters_ = Json::Object();
    Json partnerParameters_ = Json::Object();
};

}  // namespace game
