/*
 * Checks the texts of analytics events and the records behind them by comparing the event log with
 * exact strings. It covers names that carry a level and a channel, the report at the end of a
 * level, the refusal of consent, components that send authored names, and milestones that depend
 * on ads watched within some hours. Level, failure count, consent and milestone record live in the
 * saved values, so the tests steer the code by writing those before they call it.
 */
#include "engine/ui/button.h"
#include "game/services/ad_config_data.h"
#include "game/services/event_manager.h"
#include "game/services/krv_action.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Analytics = GameTest;
using Table = UplEventConstTable;

TEST_F(Analytics, NamesKeepTheLevelAndChannelOfTheirFirstUse) {
    SavedValues::SetInt("PlayerLevel", 2);
    // The braces show that a channel is inserted as plain text and not read as a format again.
    ADConfigData::Instance().ChannelName = "a{0}{";
    EXPECT_EQ(Table::chest_get.Format(), "chest_get_lv:2");

    SavedValues::SetInt("PlayerLevel", 9);
    ADConfigData::Instance().ChannelName = "later";
    // This name is used for the first time, yet it carries the old channel. Level and channel are
    // fixed for the whole table when its first name is formatted.
    EXPECT_EQ(Table::gt_start_play.Format(4), "gt_start_play_4_a{0}{");
    EXPECT_EQ(Table::vendor_lv_id_IsAd.Format(HapticType::Success, "1"), "vendor_lv:2__Success_1");
    // A float loses its needless zeros, so 100.f becomes 100 and 12.5f stays 12.5.
    EXPECT_EQ(Table::dailytask_2.Format(100.f, 12.5f), "dailytask_boss_100_12.5_lv:2");
}

TEST_F(Analytics, TheLevelEndReportCountsEarlierFailuresAndKills) {
    // Kills are counted for the whole run of the program, and other tests may have added some.
    LevelEndUplEventData::kill_numClear();
    SavedValues::SetInt("PlayerLevel", 3);
    ADConfigData::Instance().ChannelName = "abc";
    Table::kill_numAdd(5);
    // The failure is counted only after its own report, so this one says failTimes_0 and the next
    // says failTimes_1. A report also starts the kills afresh, hence 2 and not 7, and a success
    // sets the failures back to 0.
    LevelEndUplEventData::ReportLevelEnd(false, 12.5f, 4);
    Table::levelEndUplEventData.rewards_coin = "90";
    Table::kill_numAdd(2);
    LevelEndUplEventData::ReportLevelEnd(true, 60, 4);
    EXPECT_THAT(Events(),
                ElementsAre("gt_end_play_lv:3_fail", "duration_12.5_kill_num_5", "levelprogress_4_failTimes_0",
                            "rewards_coin__ABT_abc", "gt_end_play_lv:3_success", "duration_60_kill_num_2",
                            "levelprogress_4_failTimes_1", "rewards_coin_90_ABT_abc"));
    EXPECT_EQ(LevelEndUplEventData::CurLevelFailCount(), 0);

    // At the largest int the count stays where it is instead of overflowing.
    SavedValues::SetInt("_CurLevelFailCountKey", std::numeric_limits<int>::max());
    LevelEndUplEventData::ReportLevelEnd(false, 1, 4);
    EXPECT_EQ(LevelEndUplEventData::CurLevelFailCount(), std::numeric_limits<int>::max());
}

TEST_F(Analytics, NothingIsSentAfterARefusal) {
    const auto sendEveryKind = [] {
        KRVAnalysis::LogEvent("a", "b");
        KRVAnalysis::LogEvent("custom", {{"key", "value"}}, true);
        KRVAnalysis::LogLevelStart(1);
        KRVAnalysis::LogLevelComplete(2);
        KRVAnalysis::LogLevelFail(3);
    };
    sendEveryKind();
    // The same calls run before and after this line, and only the first round may show up. It
    // gives six events from five calls, because a level start sends two.
    SavedValues::SetInt("DisagreePrivacy", 1);
    sendEveryKind();
    EXPECT_THAT(Events(), ElementsAre("a:b", "custom", "Start:1", "GameEvent_On_Level_1", "Complete:2", "Fail:3"));
}

TEST_F(Analytics, RelaysSendTheirAuthoredNames) {
    // The second SendLog has no text and must stay silent. UplLevelEvent sends one name when the
    // object starts and the other when it is destroyed.
    Object& object = Spawn(R"({"components": {
        "Button": {}, "UplEventButton": {"UplEventStr": "tapped"}, "SendLog": {"log": "logged", "button": "."},
        "SendLog#2": {"button": "."}, "UplLevelEvent": {"UplOnLevelEventName": "in", "UplExitLevelEventName": "out"}}})");
    object.GetComponent<Button>()->OnClick.Raise();
    DestroyNow(&object);
    EXPECT_THAT(Events(), ElementsAre("in", "tapped", "logged", "out"));
}

TEST(EventManager, ShortensLongNamesAndIgnoresAnUnpairedValue) {
    EXPECT_EQ(EventManager::SendEvent(std::string(39, 'A')), std::string(39, 'A'));
    // With 40 characters the name is one too long, and only the end from the B on remains, in
    // small letters. The next name has no capital and is cut to its first 39 characters.
    EXPECT_EQ(EventManager::SendEvent(std::string(38, 'A') + "Bc"), "bc");
    EXPECT_EQ(EventManager::SendEvent(std::string(60, 'x')), std::string(39, 'x'));
    EXPECT_THAT(EventManager::SendEventWithParameter("n", {"k", "v", "odd"}), ElementsAre("n:k:v"));
}

using Conversions = GameTest;

TEST_F(Conversions, AMilestoneNeedsItsWatchesWithinItsHoursAndIsSentOnce) {
    ADConfigData::Instance().AdData.EventConfig =
        *Json::Parse(R"([{"param": "2", "hours": "1", "trakelEvent": "two"}])");
    Launch();
    EXPECT_EQ(SavedValues::GetString("LocalActionSaveData"),
              R"({"reward_times_send":[-1],"level_complete":[-1],"level_send":[-1]})");
    // The watches fall at 0, 3, 3.5 and 3.6 hours. The second comes too late for the first, the
    // third makes two within one hour and sends the event, and the fourth must not send it again.
    for (const auto [hours, sent] : {std::pair{0.0, 0}, {3.0, 0}, {0.5, 1}, {0.1, 1}}) {
        Play(fmt::format("clock +{}", hours));
        KRVAction::Instance->OnRewardEnd();
        Step();
        EXPECT_EQ(std::ranges::count(Events(), "two"), sent);
    }
    EXPECT_FALSE(KRVAction::Instance->isRetentionSend(1));
}

TEST_F(Conversions, AnUnreadableRecordIsLeftAlone) {
    // The first text is not JSON, and the second is valid JSON but not an object. Either way there
    // is one error for all the calls, and the saved text is not overwritten.
    for (const char* text : {"{broken", "[1]"}) {
        SavedValues::SetString("LocalActionSaveData", text);
        Object& tracker = Spawn(R"({"components": {"KRVAction": {}}})");
        Step();
        KRVAction::Instance->OnRewardEnd();
        KRVAction::Instance->OnLevelComplete(1);
        Step();
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
        EXPECT_EQ(SavedValues::GetString("LocalActionSaveData"), text);
        // Removes the tracker so that the next round meets only its own.
        DestroyNow(&tracker);
    }
}

}  // namespace
}  // namespace game
