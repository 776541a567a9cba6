// The record behind the level-end report, and the saved count of failures since the last completed level.
#pragma once

#include "game/prelude.h"

namespace game {

struct LevelEndUplEventData {
    // The whole of a level's end: sends the report, counts the failure or clears the count, and clears the kills.
    // `duration` is in seconds of game time.
    static void ReportLevelEnd(bool isSuccess, float duration, int levelProgress);

    // "lv:3"
    static std::string play_chapter();
    static std::string failTimes();
    static const std::string& ABT();

    static int CurLevelFailCount();
    static void SetCurLevelFailCount(int count);
    static void CountToO() { SetCurLevelFailCount(0); }
    static void kill_numClear();

    std::string result;
    std::string duration;
    int kill_num_Count = 0;
    std::string kill_num;
    std::string levelprogress;
    // The gold of the last chest claimed in this launch.
    std::string rewards_coin;
};

}  // namespace game
