/*
 * Draws, restores, finishes and claims the daily tasks on the map, and covers one achievement and
 * the countdown text as well. The tests write saved values, reload a scene so that the managers
 * read them afresh, and then look at the active tasks. This shows which records survive a reload
 * and which are replaced by a new set. The clock is moved by hand to reach the end of a day.
 */
#include "game/meta/goals/daily_tasks.h"

#include "engine/storage/saved_values.h"
#include "engine/ui/button.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/meta/goals/achievement_base.h"
#include "game/meta/goals/achievement_manager.h"
#include "game/meta/goals/daily_task_manager.h"
#include "game/meta/goals/ui_achievement_controller.h"
#include "game/meta/goals/ui_daily_task_controller.h"
#include "game/meta/goals/ui_task_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

class DailyTasks : public GameTest {
protected:
    // The flags are saved ahead of the launch, and two frames pass before a test body uses the
    // managers.
    DailyTasks() {
        DataManager::SetCurrentLevel(1);
        for (const char* flag : {"KillEnemy", "Tutorial_All_Done", "IsAnyTaskClaimedBefore"})
            SavedValues::SetInt(flag, 1);
        Launch("MetaScene");
        Step(2);
    }

    static DailyTaskManager& Manager() { return *DailyTaskManager::instance; }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const DailyTaskBase* task : Manager().ActiveTasks) ids.push_back(task->id);
        // Sorted, so that two sets compare equal whatever order their tasks are held in.
        std::ranges::sort(ids);
        return ids;
    }
    static void Reload(const std::string& scene = "MetaScene") {
        LoadScene(scene);
        Step(3);
    }
    static void RestoreFrom(const std::string& record) {
        SavedValues::SetString("SelectedTasks", record);
        Reload();
    }
    static void Finish(DailyTaskBase& task) {
        // The count reaches its target before SetTask runs, which therefore meets a finished task.
        task.SetCount(task.targetCount());
        task.SetTask(false);
    }
    void ClaimTopTask() {
        UIDailyTaskContent* row = UITaskController::instance->DailyTaskControllerUI->GetTopClaimableContent();
        // A failed assertion leaves only this helper, not the calling test, but it does keep the
        // null row from being used below.
        ASSERT_TRUE(row);
        session.Tap(row->GetClaimButton()->GetObject());
        StepSeconds(1);
    }
};

TEST_F(DailyTasks, ClaimingTheWholeSetPaysEachPrizeOnceAndNothingComesBack) {
    ASSERT_EQ(Ids().size(), 5u);
    // The prizes are added up before anything is claimed, because claimed tasks leave the active
    // list.
    float prizes = Manager().ActiveSpecialTask->prize();
    for (DailyTaskBase* task : Manager().ActiveTasks) {
        Finish(*task);
        prizes += task->prize();
    }
    Play("wait 0.6 \n expect shown TaskBadge \n tap TaskButton \n wait 0.5");
    // Five tasks and then the special one, whose prize is already in the sum.
    for (int i = 0; i < 6; ++i) ClaimTopTask();
    EXPECT_FLOAT_EQ(DataManager::Currency(), prizes);
    Play("expect shown AllDone \n expect hidden SpecialRow \n expect saved Achievement_CompleteDailyTask = 6");
    // An empty list is a valid record and means that all is claimed, unlike an empty string, which
    // brings a new set.
    EXPECT_EQ(SavedValues::GetString("SelectedTasks"), R"({"SelectedTasks":[]})");

    Reload();
    EXPECT_THAT(Ids(), testing::IsEmpty());
    EXPECT_FALSE(Manager().ActiveSpecialTask);
}

TEST_F(DailyTasks, TheSetLastsADayWhereverThePlayerIsAndWhateverTheClockDoes) {
    for (const char* scene : {"MetaScene", "GameScene"}) {
        // Read anew in each round, since the first round ends with a new set and a later date.
        const std::vector<int> ids = Ids();
        const double start = DailyTaskManager::DailyTaskDate();
        // The 7 is a marker: it stays while the set lasts and falls to zero when a new one is
        // drawn.
        SavedValues::SetFloat("DailyTask_GainGold_Count", 7);
        Reload(scene);
        // A clock set back by 500 hours must not end the set, and neither must 23.9 hours, just
        // short of a day.
        for (const double hours : {-500., 23.9}) {
            WallClock::Set(start + hours * 3600);
            Step();
            EXPECT_EQ(Ids(), ids);
            Play("expect saved DailyTask_GainGold_Count = 7");
        }
        // 23.9 + 0.2 = 24.1 hours, which passes the end of the day.
        Play("clock +0.2 \n wait 0.1 \n expect saved DailyTask_GainGold_Count = 0");
        EXPECT_GT(DailyTaskManager::DailyTaskDate(), start);
        EXPECT_EQ(Manager().ActiveSpecialTask->targetCount(), 5);
    }
}

TEST_F(DailyTasks, ADamagedRecordGivesANewSet) {
    // The first four are an empty text, cut-off JSON, a list at the root and an entry of the wrong
    // type. The last two are well formed and are tried with 99 stored for both enemy indices.
    for (const char* record :
         {"", "{", "[1]", R"({"SelectedTasks":["x"]})", R"({"SelectedTasks":[2,1]})", R"({"SelectedTasks":[5]})"}) {
        SavedValues::SetInt("EnemyTypeIndex", 99);
        SavedValues::SetInt("BossEnemyTypeIndex", 99);
        RestoreFrom(record);
        EXPECT_EQ(Ids().size(), 5u) << record;
    }
    RestoreFrom(R"({"SelectedTasks":[3,3,404]})");
    // A partly usable record is kept and not filled up to five: the repeated 3 counts once and the
    // unknown 404 is dropped.
    EXPECT_THAT(Ids(), testing::ElementsAre(3));
}

TEST_F(DailyTasks, AnUnknownSkillIsReplacedByAnOwnedOne) {
    const SkillScriptable& owned = *GamePlayManager::Instance->SkillScriptables[2];
    owned.SetLevel(1);
    SavedValues::SetString("SkillID", "forgotten");
    SavedValues::SetFloat("DailyTask_KillEnemyWithSkill_Count", 4);
    RestoreFrom(R"({"SelectedTasks":[8]})");
    EXPECT_EQ(Manager().ActiveTasks.at(0)->GetTaskName(), "kill_with_skill_" + owned.skillId);
    // Only the skill is replaced; the progress of 4 stays.
    EXPECT_EQ(Manager().ActiveTasks.at(0)->count(), 4);
}

// Everything that can be bought is at its limit, so an unfinished shopping task could no longer be
// completed.
TEST_F(DailyTasks, OnlyAFinishedShoppingTaskOutlivesTheLastUpgrade) {
    for (const char* key : {"armor", "helmet", "boots", "sword", "SoulCapacityLevel"}) SavedValues::SetInt(key, 999);
    for (const SkillScriptable* skill : GamePlayManager::Instance->SkillScriptables) {
        skill->SetLevel(UpgradeManager::instance->upgradeData->maxMagicUpgrade);
    }
    // Upgrade gets a count of 8 out of 8 and is finished. SpendGold gets only the target, so it is
    // dropped on the reload.
    for (const char* key : {"Upgrade_TargetCount", "Upgrade_Count", "SpendGold_TargetCount"}) {
        SavedValues::SetFloat(std::string("DailyTask_") + key, 8);
    }
    RestoreFrom(R"({"SelectedTasks":[6,7]})");
    EXPECT_THAT(Ids(), testing::ElementsAre(6));
}

// A single optional task is left to draw from. The new set then has four tasks instead of five,
// and RandomTask finds no unused one to swap in, so it must return with the set unchanged.
TEST_F(DailyTasks, TooFewOptionalTasksDoNotHangTheDraw) {
    Manager().OptionalTasks.resize(1);
    Play("clock +25 \n tap TaskButton \n wait 0.5");
    UIDailyTaskContent& row = *FindInScene<UIDailyTaskContent>();
    Manager().RandomTask(*row.dailyTaskBase, row);
    EXPECT_THAT(Ids(), testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(DailyTasks, TheLastTierOfAnAchievementPaysOnceAndCompletesItsRow) {
    // Count and level are saved before the reload, so the achievement comes up with just its last
    // tier left to claim.
    SavedValues::SetFloat("Achievement_KillSpecificEnemy_golemBoss_isBoss_True", 500);
    SavedValues::SetInt("Achievement_KillSpecificEnemy_golemBoss_isBoss_True_Level", 4);
    Reload();
    Play(R"(tap TaskButton
            wait 0.5
            tap AchievementTab
            tap kill_boss_golemBoss/Claim
            wait 1
            expect event achievement_killspecificenemy_boss_id_500_5)");
    EXPECT_FLOAT_EQ(DataManager::Currency(), Balance().GetPrizeAchievement(8));
    const auto& rows = FindInScene<UIAchievementController>()->activeAchivementContents;
    EXPECT_EQ(rows.size(), AchievementManager::instance->ActiveAchievementBases.size());
    // The completed row stays in the list and is found at its end, no longer claimable.
    EXPECT_TRUE(rows.back()->btn_full->IsActive());
    EXPECT_FALSE(rows.back()->achievementBase->isTaskDone);
}

TEST_F(DailyTasks, TheCountdownShowsItsTwoLargestUnits) {
    // 25 hours, 5 minutes and 10 seconds: the seconds are dropped as the third unit, and hours are
    // not turned into days. A time already past gives an empty text.
    EXPECT_EQ(TimeLeftText(25 * 3600 + 310), " 25小时 5分");
    EXPECT_EQ(TimeLeftText(61), " 1分 1秒");
    EXPECT_EQ(TimeLeftText(9), " 9秒");
    EXPECT_EQ(TimeLeftText(-5), "");
}

}  // namespace
}  // namespace game
