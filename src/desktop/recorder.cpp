/*
 * Turns analytics events, reminders and haptic pulses into JSON records and appends them to four
 * journals in one folder. Design, progression and attribution events share a journal and go
 * through Record, which tells them apart by kind; the rest build their own records. Everything but
 * a reminder is also raised to listeners, once it has been appended.
 */
#include "desktop/recorder.h"

namespace desktop {
namespace {

using namespace engine;

// An empty folder has to give an empty path, for "/analytics.jsonl" would point at the root of the
// disk.
std::string FileIn(const std::string& folder, const char* name) {
    return folder.empty() ? std::string() : folder + "/" + name;
}

}  // namespace

Recorder::Recorder(const std::string& folder)
    : analytics_(FileIn(folder, "analytics.jsonl")),
      trackEvents_(FileIn(folder, "track_events.jsonl")),
      reminders_(FileIn(folder, "reminders.jsonl")),
      haptics_(FileIn(folder, "haptics.jsonl")) {}

void Recorder::DesignEvent(std::string_view name, const CustomFields& fields, bool mergeFields) {
    Record("design", std::string(name), fields);
}

void Recorder::ProgressionEvent(Progression status, std::string_view level) {
    Record("progression", fmt::format("{}:{}", EnumName(status), level));
}

void Recorder::SendEvent(std::string_view name) {
    Record("attribution", std::string(name));
}

void Recorder::Record(const char* kind, const std::string& name, const CustomFields& fields) {
    Json record;
    record.Set("kind", kind);
    record.Set("name", name);
    if (!fields.empty()) {
        Json& written = record.Set("fields", {});
        for (const auto& [key, value] : fields) written.Set(key, value);
    }
    analytics_.Append(std::move(record));
    OnEvent.Raise(name);
}

void Recorder::Track(const std::string& json) {
    // Text that does not parse still leaves a record, an empty one, and listeners get the text as
    // it came.
    trackEvents_.Append(Json::Parse(json).value_or(Json()));
    OnEvent.Raise(json);
}

void Recorder::Play(HapticType type) {
    Json record;
    record.Set("type", std::string(EnumName(type)));
    haptics_.Append(std::move(record));
    OnHaptic.Raise(type);
}

void Recorder::Schedule(const Notification& notification) {
    Json record;
    record.Set("channel", notification.channel);
    record.Set("title", notification.title);
    record.Set("text", notification.text);
    record.Set("smallIcon", notification.smallIcon);
    record.Set("largeIcon", notification.largeIcon);
    // Drops the fraction, so 12.9 is written as 12.
    record.Set("fireTime", std::floor(notification.fireTime));
    reminders_.Append(std::move(record));
}

}  // namespace desktop
