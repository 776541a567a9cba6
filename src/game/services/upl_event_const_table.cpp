/*
 * Fills the places in event names and sends the finished names to the analytics. `Fill` walks a
 * pattern once from left to right, copying plain text and replacing what stands in braces. The
 * level-end report carries its numbers inside the names themselves.
 */
#include "game/services/upl_event_const_table.h"

#include "engine/storage/saved_values.h"
#include "game/services/krv_analysis.h"

namespace game {

std::string EventName::Text(float number) {
    // Seven significant digits without trailing zeros: 2.0 gives "2", 0.5 gives "0.5", and
    // 12345678 gives "1.234568E+07".
    return fmt::format("{:.7G}", number);
}

std::string EventName::Fill(std::span<const std::string> arguments) const {
    static const std::string level = LevelEndUplEventData::play_chapter();
    static const std::string channel = LevelEndUplEventData::ABT();

    // What is filled in is never read again, so a brace in it is plain text.
    std::string text;
    std::string_view rest = pattern_;
    // With the value 7 and the level "lv:3", "bonus_get_{0}_{lv}" grows as "bonus_get_", "7", "_"
    // and "lv:3".
    for (size_t open; (open = rest.find('{')) != std::string_view::npos;) {
        const size_t close = rest.find('}', open);
        const std::string_view place = rest.substr(open + 1, close - open - 1);
        text += rest.substr(0, open);
        rest.remove_prefix(close + 1);
        if (place == "lv") {
            text += level;
        } else if (place == "channel") {
            text += channel;
        } else if (const size_t index = place[0] - '0'; index < arguments.size()) {
            text += arguments[index];
        } else {
            // The place stays blank and the rest of the pattern is still filled.
            LogError("The event name \"{}\" was given too few values", pattern_);
        }
    }
    return text += rest;
}

void UplEventConstTable::UplEvent(const std::string& eventName) {
    KRVAnalysis::LogEvent(eventName);
}

void UplEventConstTable::CompLevel(const LevelEndUplEventData& record) {
    // The chapter goes in as {0} and is read now, whereas {lv} would repeat the one from the first
    // use.
    UplEvent(gt_end_play_lv_result.Format(LevelEndUplEventData::play_chapter(), record.result));
    UplEvent(fmt::format("duration_{}_kill_num_{}", record.duration, record.kill_num));
    UplEvent(fmt::format("levelprogress_{}_failTimes_{}", record.levelprogress, LevelEndUplEventData::failTimes()));
    UplEvent(fmt::format("rewards_coin_{}_ABT_{}", record.rewards_coin, LevelEndUplEventData::ABT()));
}

void UplEventConstTable::kill_numAdd(int kills) {
    levelEndUplEventData.kill_num_Count += kills;
}

void UplEventConstTable::first_compele() {
    constexpr char kSentKey[] = "_first_compele";
    if (SavedValues::Has(kSentKey)) return;
    UplEvent("first_compele_map");
    // The key's presence alone is checked, so a stored 0 counts as sent.
    SavedValues::SetInt(kSentKey, 0);
}

}  // namespace game
