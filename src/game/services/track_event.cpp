/*
 * Collects an event's parameters and writes them out as the JSON text that the SDK's
 * implementations send or log. Both lists share `AddOnce`, which refuses a repeated key.
 */
#include "game/services/track_event.h"

namespace game {
namespace {

void AddOnce(Json& parameters, const std::string& key, std::string value) {
    if (parameters.Find(key)) {
        LogError("A track event has the parameter \"{}\" twice", key);
    } else {
        parameters.Set(key, std::move(value));
    }
}

}  // namespace

void TrackEvent::AddCallbackParameter(const std::string& key, std::string value) {
    AddOnce(callbackParameters_, key, std::move(value));
}

void TrackEvent::AddPartnerParameter(const std::string& key, std::string value) {
    AddOnce(partnerParameters_, key, std::move(value));
}

std::string TrackEvent::ToJson() const {
    Json json;
    json.Set("eventName", EventName);
    // Both lists are written even without parameters, as empty objects.
    json.Set("callbackParameters", callbackParameters_);
    json.Set("partnerMutableParameters", partnerParameters_);
    return json.Dump();
}

}  // namespace game
