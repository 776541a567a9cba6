/*
 * Fills in and sends the report of a finished level, then updates the counters for the next one.
 * The kills are counted in the shared UplEventConstTable::levelEndUplEventData, while the failures
 * are kept in SavedValues and so outlast the run.
 */
#include "game/services/level_end_upl_event_data.h"

#include <limits>

#include "engine/storage/saved_values.h"
#include "game/foundation/saves/data_manager.h"
#include "game/services/ad_config_data.h"
#include "game/services/upl_event_const_table.h"

namespace game {
namespace {
constexpr char kFailCountKey[] = "_CurLevelFailCountKey";
}

void LevelEndUplEventData::ReportLevelEnd(bool isSuccess, float duration, int levelProgress) {
    // This is a copy, so the texts set below do not reach the shared record.
    LevelEndUplEventData record = UplEventConstTable::levelEndUplEventData;
    record.result = isSuccess ? "success" : "fail";
    record.duration = EventName::Text(duration);
    record.kill_num = EventName::Text(record.kill_num_Count);
    record.levelprogress = EventName::Text(levelProgress);
    // The report goes out before the counters change. At a third failure in a row
    // CurLevelFailCount still gives 2 here and 3 afterwards; a success sets it to 0.
    UplEventConstTable::CompLevel(record);
    // A damaged save's count stops at the largest.
    SetCurLevelFailCount(isSuccess ? 0 : std::min(CurLevelFailCount(), std::numeric_limits<int>::max() - 1) + 1);
    kill_numClear();
}

std::string LevelEndUplEventData::play_chapter() {
    return fmt::format("lv:{}", DataManager::CurrentLevel());
}

std::string LevelEndUplEventData::failTimes() {
    return std::to_string(CurLevelFailCount());
}

const std::string& LevelEndUplEventData::ABT() {
    return ADConfigData::Instance().ChannelName;
}

int LevelEndUplEventData::CurLevelFailCount() {
    // The first read stores a 0, so the key exists from then on.
    if (!SavedValues::Has(kFailCountKey)) CountToO();
    return SavedValues::GetInt(kFailCountKey);
}

void LevelEndUplEventData::SetCurLevelFailCount(int count) {
    SavedValues::SetInt(kFailCountKey, count);
}

void LevelEndUplEventData::kill_numClear() {
    LogInfo("杀戮计数归零");
    UplEventConstTable::levelEndUplEventData.kill_num_Count = 0;
}

}  // namespace game
