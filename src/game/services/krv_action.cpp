/*
 * Records watches and levels as lists in one JSON object, saves it under a single key and sends
 * milestone events from it. FirstFrameStep loads the record and the milestones. OnRewardEnd and
 * OnLevelComplete append, set isDirty_ and save; the next FrameStep then checks the milestones
 * once and clears the flag. While record_ is null, nothing is appended and isDirty_ stays false.
 */
#include "game/services/krv_action.h"

#include <charconv>
#include <ctime>

#include "engine/platform/platform.h"
#include "engine/storage/saved_values.h"
#include "game/foundation/utilities/singleton.h"
#include "game/services/ad_config_data.h"
#include "game/services/krv_analysis.h"

namespace game {
namespace {

constexpr char kRecordKey[] = "LocalActionSaveData";
constexpr char kTimeFormat[] = "%Y-%m-%d %H:%M:%S";
constexpr double kSecondsPerHour = 3600;

std::string LocalTimeText() {
    const auto now = std::time_t(WallClock::Now());
    char text[32];
    return {text, std::strftime(text, sizeof text, kTimeFormat, std::localtime(&now))};
}

std::optional<std::time_t> ParseLocalTime(const Json& text) {
    // With -1, mktime works out whether daylight saving applied at that local time; 0 would shift
    // summer times by an hour.
    std::tm time{.tm_isdst = -1};
    if (!strptime(text.AsString().c_str(), kTimeFormat, &time)) return std::nullopt;
    return std::mktime(&time);
}

int IntOf(const Json& value) {
    int number = value.AsInt();
    const std::string& text = value.AsString();
    // When the text has no leading number, from_chars leaves the variable as it is and the result
    // of AsInt remains.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

REGISTER_COMPONENT(KRVAction);

void KRVAction::CreationStep() {
    ClaimPersistentInstance(Instance, this);
}

void KRVAction::FirstFrameStep() {
    // Read only here, so the event list must be in place before this component's first frame.
    milestones_ = ADConfigData::Instance().AdData.EventConfig;

    const std::string text = SavedValues::GetString(kRecordKey);
    LogInfo("{}", text);
    std::string problem = "no JSON object";
    std::optional<Json> record = text.empty() ? Json::Object() : Json::Parse(text, &problem);
    if (!record || !record->IsObject()) return LogError("{} is unreadable ({}): {}", kRecordKey, problem, text);

    record_ = std::move(*record);
    for (const char* list : {"reward_times_send", "level_complete", "level_send"}) {
        // The -1 brings the list into being. The list "reward_watched" gets none, because
        // HasWatched counts its entries as watches.
        if (!record_.Find(list)) Append(list, -1);
    }
    isDirty_ = true;
    Save();
}

void KRVAction::FrameStep() {
    if (!isDirty_ || milestones_.IsNull()) return;
    for (const Json& milestone : milestones_.Items()) {
        const int times = IntOf(milestone["param"]);
        if (isRewardDataSend(times) || !HasWatched(times, IntOf(milestone["hours"]))) continue;
        // Once the count is listed, isRewardDataSend skips the milestone in this and later checks.
        Append("reward_times_send", times);
        LogInfo("send event:{}:{}", milestone["event_name"].AsString(), times);
        Platform::GetAttribution().SendEvent(milestone["trakelEvent"].AsString());
    }
    Save();
    isDirty_ = false;
}

void KRVAction::OnRewardEnd() {
    if (record_.IsNull()) return;
    Append("reward_watched", LocalTimeText());
    LogInfo("gggggggg");
    isDirty_ = true;
    Save();
    KRVAnalysis::LogEvent("ad_total_time");
}

void KRVAction::OnLevelComplete(int level) {
    if (record_.IsNull() || Lists("level_complete", level)) return;
    Append("level_complete", level);
    isDirty_ = true;
    Save();
}

bool KRVAction::Lists(std::string_view list, int number) const {
    return std::ranges::count(record_[list].Items(), Json(number)) > 0;
}

void KRVAction::Append(std::string_view list, Json value) {
    Json* items = record_.Find(list);
    (items ? *items : record_.Set(list, {})).Append(std::move(value));
}

bool KRVAction::HasWatched(int times, int hours) const {
    const std::vector<Json>& watches = record_["reward_watched"].Items();
    // This also guards back() and the iterator arithmetic below, which need 1 <= times <=
    // watches.size().
    if (times < 1 || size_t(times) > watches.size()) return false;
    const std::optional<std::time_t> last = ParseLocalTime(watches.back());
    // Each of the last `times` watches must lie within `hours` of the newest. With 3 and 24,
    // watches at 10:00, 12:00 and 09:00 the next day pass, since the oldest is 23 hours back; with
    // 3 and 22 they fail. For a single watch the range is empty and the result is true.
    return std::all_of(watches.end() - times, watches.end() - 1, [&](const Json& watch) {
        const std::optional<std::time_t> time = ParseLocalTime(watch);
        return last && time && std::difftime(*last, *time) <= hours * kSecondsPerHour;
    });
}

void KRVAction::Save() const {
    SavedValues::SetString(kRecordKey, record_.Dump());
}

}  // namespace game
