// Small components with which content sends analytics events without any code. An empty name sends nothing.
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

// Sends its event when the button of its object is tapped.
class UplEventButton : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, UplEventStr); }
    void CreationStep() override;
    virtual void UplEvent();

    std::string UplEventStr;
};

// Sends one event each time that it is shown, and another when it is removed.
class UplLevelEvent : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, UplOnLevelEventName, UplExitLevelEventName); }
    void EnableStep() override;
    void DestroyStep() override;
    void Init(std::string eventName) { UplOnLevelEventName = std::move(eventName); }

    std::string UplOnLevelEventName, UplExitLevelEventName;
};

// Sends its event when it is asked to, or when the button that it names is tapped.
class SendLog : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void SendLogEvent();

private:
    std::string log_;
    Handle<Button> button_;
};

}  // namespace game
