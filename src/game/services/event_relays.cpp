/*
 * Turns button taps and the showing and removal of objects into calls of KRVAnalysis::LogEvent.
 * The names are read when an event fires, not when a component subscribes, so a name set later
 * still counts.
 */
#include "game/services/event_relays.h"

#include "game/services/krv_analysis.h"

namespace game {
namespace {

void SendUnlessEmpty(const std::string& eventName) {
    if (!eventName.empty()) KRVAnalysis::LogEvent(eventName);
}

}  // namespace

REGISTER_COMPONENT(UplEventButton);
REGISTER_COMPONENT(UplLevelEvent);
REGISTER_COMPONENT(SendLog);

void UplEventButton::CreationStep() {
    if (Button* button = GetComponent<Button>()) {
        // UplEvent is virtual, so a tap runs the override of a subclass.
        button->OnClick.Subscribe(this, &UplEventButton::UplEvent);
    } else {
        LogWarning("请把本脚本放在Button下");
    }
}

void UplEventButton::UplEvent() {
    SendUnlessEmpty(UplEventStr);
}

void UplLevelEvent::EnableStep() {
    SendUnlessEmpty(UplOnLevelEventName);
}

void UplLevelEvent::DestroyStep() {
    SendUnlessEmpty(UplExitLevelEventName);
}

void SendLog::Describe(Fields& fields) {
    BIND_FIELDS(fields, log_, button_);
}

void SendLog::CreationStep() {
    // Without a button, the event goes out only when SendLogEvent is called.
    if (button_) button_->OnClick.Subscribe(this, &SendLog::SendLogEvent);
}

void SendLog::SendLogEvent() {
    SendUnlessEmpty(log_);
}

}  // namespace game
