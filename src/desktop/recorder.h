// Stands in for the analytics and attribution SDKs, the reminders and the haptics of a phone. What they would send goes
// to bounded files in the data folder and nowhere else; a haptic pulse, which a desktop cannot play, is written down
// and announced to whoever listens. The application owns it.
#pragma once

#include "desktop/journal.h"
#include "engine/platform/platform.h"
#include "game/prelude.h"

namespace desktop {

class Recorder : public engine::AnalyticsSdk,
                 public engine::AttributionSdk,
                 public engine::Notifications,
                 public engine::Haptics {
public:
    // Without a folder no file is written.
    explicit Recorder(const std::string& folder);

    void DesignEvent(std::string_view name, const CustomFields& fields, bool mergeFields) override;
    void ProgressionEvent(Progression status, std::string_view level) override;
    void SendEvent(std::string_view name) override;
    // The JSON text of an event for the publisher.
    void Track(const std::string& json);

    void Schedule(const Notification& notification) override;
    void CancelAll() override { reminders_.Clear(); }

    void Play(engine::HapticType type) override;

    // A design or attribution event's name, "Start:3" for a progression event, or a track event's JSON text.
    engine::Event<const std::string&> OnEvent;
    engine::Event<engine::HapticType> OnHaptic;

private:
    void Record(const char* kind, const std::string& name, const CustomFields& fields = {});

    Journal analytics_, trackEvents_, reminders_, haptics_;
};

}  // namespace desktop
