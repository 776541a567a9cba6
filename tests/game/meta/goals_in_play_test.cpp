// Every kind of goal, moved by the game itself in one level and claimed on the level's task screen.
#include "engine/storage/saved_values.h"
#include "engine/ui/widgets.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/rewards/ui_vendor_controller.h"
#include "game/interface/shops/ui_shop_content.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/meta/goals/achievement_base.h"
#include "game/meta/goals/achievement_manager.h"
#include "game/meta/goals/daily_task_manager.h"
#include "game/meta/goals/daily_tasks.h"
#include "game/meta/goals/ui_achievement_controller.h"
#include "game/meta/goals/ui_daily_task_controller.h"
#include "game/meta/goals/ui_task_controller.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/chest.h"
#include "game/world/town/vendor.h"
#include "game/world/world_test.h"

namespace game {
namespace {

// Prepares and plays one level in which every goal is a single step from its prize.
// EnterWithEveryGoal must run first, as it saves the tasks before the level reads them.
// VisitVendor, Fight and Shop then cause the events that the goals count, and ClaimAll collects
// the prizes from either list on the task screen. Achievements takes a snapshot for comparison
// across a scene change.
class GoalsInPlay : public WorldTest {
protected:
    // All ten tasks at once, and every goal one step from its prize.
    void EnterWithEveryGoal() {
        // A set dated now is still valid when the level starts; with an old date it would be
        // replaced by a drawn one.
        DailyTaskManager::SetDailyTaskDate(WallClock::Now());
        SavedValues::SetString("SelectedTasks", R"({"SelectedTasks":[1,2,3,4,5,6,7,8,9,10]})");
        SavedValues::SetInt("BossEnemyTypeIndex", int(EnemyType::golemBoss));
        // With a target of 1, a single event finishes a task.
        for (const char* word : {"Damage", "GainGold", "Heal", "KillBoss", "KillEnemy", "KillEnemyWithSkill",
                                 "SoldSoul", "SpendGold", "TaskDone", "Upgrade", "Vendor"}) {
            SavedValues::SetFloat(Concat("DailyTask_", word, "_TargetCount"), 1);
        }
        for (const char* boost : {"attack_up", "speed_up", "soul_earning_up", "unlimited_soul_pack"}) {
            SavedValues::SetInt(Concat("IsTakenRewarded_", boost), 1);
            SavedValues::SetInt(Concat("IsUsedRewarded_", boost), 1);
        }
        // The skill is owned and selected before the level is entered, so the player arrives able
        // to cast it.
        skill->SetLevel(1);
        skill->SetIsSelected(true);
        DataManager::SetCurrency(1000);
        EnterLevel(1);

        // Static, because the achievements keep a pointer to it after this function returns. The
        // first tier needs 1 and the next 99999, so each can be claimed once and ClaimAll comes to
        // an end.
        static AchievementPrizeList oneStep{{1, 99999, 99999, 99999, 99999, 99999}};
        // The manager belongs to the level just entered, so the lists can be swapped only after
        // EnterLevel.
        for (AchievementBase* achievement : AchievementManager::instance->ActiveAchievementBases) {
            achievement->achievementPrizeList = &oneStep;
            achievement->startLevel = 0;
        }
    }

    // A player who has used something must move before he can use the next thing.
    void TakeAStep() { Play("press 270 700 \n drag 270 690 \n wait 0.1 \n lift"); }

    // Waits for the player to cast a skill by himself, then clears the rooms one by one and opens
    // the chest. The cast comes first because the later kills are dealt directly and would not
    // count as using a skill.
    void Fight() {
        PutPlayerAt(Room("Room1").Position());
        Play("until saved Achievement_UseSkill > 0 within 30 \n tap AttackBoost \n wait 5");
        for (MansionRoom* room : Mansion::instance->mansionRooms) {
            if (room->isSafeZone) continue;
            PutPlayerAt(room->Position() + Vec3::Right() * 10);
            StepSeconds(room->IsBossRoom() ? 10 : 0);
            ClearRoom(*room, [&](EnemyBase& enemy) {
                // The hit names both the player and the skill, so one kill can count for the plain
                // kill goals and for those that ask for a skill.
                enemy.healthSystemBase->Hit(Player::Instance, Player::Instance->Position(), 1e6f, skill);
            });
        }
        StepSeconds(3);
        // Stops four units short of the chest, from where the step below lets its button appear.
        PutPlayerAt(FindInScene<Chest>()->Position() - Vec3::Forward() * 4);
        TakeAStep();
        Play(
            "until shown ChestButton within 5 \n wait 0.5 \n tap ChestButton \n tap ChestButton \n tap ClaimChest \n "
            "wait 3");
    }

    // Opens the screens by direct calls instead of walking to the keepers, and closes each before
    // the next opens, so that a tap reaches the intended screen.
    void Shop() {
        UIShopManager& shops = *UIShopManager::instance;
        shops.OpenSoulKeeper(true);
        Play("wait 1 \n tap Sell \n wait 1");
        shops.OpenSoulKeeper(false);

        shops.OpenMagician(true);
        StepSeconds(1);
        // The search covers the whole scene, including rows of other shops, so only buttons in
        // sight are tapped. Each purchase spends gold and raises an upgrade, which moves both
        // shopping goals.
        for (UIShopContent* row : FindAllInScene<UIShopContent>()) {
            if (row->btn_enable && playtest::IsInSight(row->btn_enable->GetObject()))
                session.Tap(row->btn_enable->GetObject());
        }
        shops.OpenMagician(false);

        HealthSystemBase& health = *Player::Instance->healthSystemBase;
        // Immunity is lifted for a single hit of 20, since the healer needs lost health to
        // restore. It is put back at once, as the player must stay alive for the goal checked
        // later.
        health.isImmune = false;
        health.Hit(nullptr, Vec3::Zero(), 20, nullptr);
        health.isImmune = true;
        shops.OpenHealer(true);
        Play("wait 1 \n tap Heal \n wait 1");
        shops.OpenHealer(false);
    }

    void VisitVendor() {
        // The vendor is placed four units ahead of the player, wherever he stands, so no walk
        // through the level is needed.
        RewardedManager::instance->vendorObject.Instantiate(Player::Instance->Position() + Vec3::Forward() * 4);
        StepSeconds(2);
        session.Tap(FindInScene<UIVendorButton>()->btn_reward->GetObject());
        Play("wait 6 \n tap VendorPopup/Close \n wait 2");
    }

    // Claims from the top until no row is claimable. This ends only because a claimed row stops
    // being claimable, and the list is asked again each time since a claim may reorder it.
    void ClaimAll(auto& list) {
        while (const UIGoalRow* row = list.GetTopClaimableContent()) {
            const Handle<Button> button = row->GetClaimButton();
            // A row outside the scrolled content, such as one fixed above the list, can't be
            // scrolled to and is tapped where it is.
            if (button->GetObject().IsInside(*list.scrollView->content)) list.scrollView->ScrollTo(row->GetObject());
            // Without this, a covered button would swallow the tap, the row would stay claimable
            // and the loop would not end.
            ASSERT_TRUE(playtest::IsReachable(button->GetObject())) << row->GetObject().Path();
            session.Tap(button->GetObject());
        }
    }

    // Keyed by name, so two snapshots compare equal even if the manager lists the goals in another
    // order.
    static std::map<std::string, std::pair<float, int>> Achievements() {
        std::map<std::string, std::pair<float, int>> states;
        for (const AchievementBase* goal : AchievementManager::instance->ActiveAchievementBases) {
            states[goal->GetTaskName()] = {goal->count(), goal->level()};
        }
        return states;
    }

    SkillScriptable* skill = Asset<SkillScriptable>::Load("Skills#whirlwind");
};

TEST_F(GoalsInPlay, EachIsAdvancedByItsEventAndClaimed) {
    EnterWithEveryGoal();
    // Confirms that no task was discarded while the record was restored; otherwise a missing one
    // would pass as claimed.
    ASSERT_EQ(DailyTaskManager::instance->ActiveTasks.size(), 10u);
    VisitVendor();
    // A fatal assertion leaves only the helper it stands in, so the test has to check for it here
    // to stop as well.
    ASSERT_NO_FATAL_FAILURE(Fight());
    ASSERT_NO_FATAL_FAILURE(Shop());
    TakeAStep();
    // The last goal to be met is 60 seconds alive, and the screen is opened only then because it
    // stops the game's time.
    Play("until saved Achievement_DontDie >= 60 within 60 \n tap TaskButton \n wait 0.5");
    EXPECT_EQ(Time::Scale(), 0);

    ClaimAll(*UITaskController::instance->DailyTaskControllerUI);
    // Claimed tasks leave the list, so each one still here is reported by name.
    for (const DailyTaskBase* task : DailyTaskManager::instance->ActiveTasks) ADD_FAILURE() << task->GetTaskName();
    EXPECT_TRUE(DailyTaskManager::IsSpecialTaskDone());

    Play("tap AchievementTab");
    ClaimAll(*UITaskController::instance->uiAchievementController);
    std::vector<std::string> unclaimed;
    for (const AchievementBase* achievement : AchievementManager::instance->ActiveAchievementBases) {
        // Every achievement started at level 0 and a claim raises the level, so zero means not
        // claimed.
        if (achievement->level() == 0) unclaimed.push_back(achievement->GetTaskName());
    }
    // None of these lives on the second island.
    EXPECT_THAT(unclaimed, testing::UnorderedElementsAre("kill_enemy_spiderling", "kill_enemy_skeletonArcher",
                                                         "kill_boss_minatourBoss", "kill_boss_spiderBoss",
                                                         "kill_boss_dragonBoss"));
    Play("wait 1 \n tap TaskWindow/Close");
    EXPECT_EQ(Time::Scale(), 1);

    // Goals keep nothing but saved values, so a new scene finds what a new launch would.
    const auto before = Achievements();
    LoadScene("MetaScene");
    Step(3);
    // Count and level of each achievement must both come through the scene change.
    EXPECT_EQ(Achievements(), before);
    EXPECT_THAT(DailyTaskManager::instance->ActiveTasks, testing::IsEmpty());
    EXPECT_FALSE(DailyTaskManager::instance->ActiveSpecialTask);
}

}  // namespace
}  // namespace game
