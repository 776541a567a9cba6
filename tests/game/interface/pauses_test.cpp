#include "engine/ui/widgets.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/settings_ui.h"
#include "game/interface/ui_manager_base.h"
#include "game/meta/goals/ui_task_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/world_test.h"

namespace game {
namespace {

// Everything that stops a level's time, each with the way a player ends it.
class Pauses : public WorldTest, public Entity {
protected:
    struct Pauser {
        const char* name;
        void (Pauses::*hold)();
        void (Pauses::*letGo)();
    };

    // A boost that has been used is busy for a while, so each lesson takes the next one.
    RewardButton& LessonBoost() const {
        return *RewardedManager::instance->ButtonOf(RewardType(int(RewardType::attack_up) + lessons_));
    }

    void Nothing() {}
    void LetTheLevelStart() { Step(3); }
    void OpenSettings() { UIManagerBase::Instance->OpenSettingsUI(); }
    void CloseSettings() { UIManagerBase::Instance->settingsUI->CloseSettingsButton(); }
    void OpenTasks() { UITaskController::instance->Open(); }
    void CloseTasks() { UITaskController::instance->Close(); }
    void AskForAd() { RewardedManager::WatchRewardAd("pause", Ignored(), Ignored(), Ignored()); }
    void EndAd() { Play("wait 3.2 \n expect hidden RewardedAd"); }
    void ShowBoostCard() { TutorialManager::instance->RewardedTutorial(RewardType::attack_up, Ignored()); }
    void ReadBoostCard() { Play("wait 2 \n expect hidden AttackBoostCard"); }
    void PointAtBoost() {
        LessonBoost().SetTaken();
        TutorialManager::instance->RewardedTutorial2(LessonBoost(), Ignored());
    }
    void UseBoost() {
        LessonBoost().btn_freeUse->OnClick.Raise();
        ++lessons_;
    }

    Callback Ignored() {
        return {this, [] {}};
    }

    int lessons_ = 0;

    static constexpr Pauser kStartPage{"start page", &Pauses::Nothing, &Pauses::LetTheLevelStart};
    static constexpr Pauser kSettings{"settings", &Pauses::OpenSettings, &Pauses::CloseSettings};
    static constexpr Pauser kTasks{"task window", &Pauses::OpenTasks, &Pauses::CloseTasks};
    static constexpr Pauser kAd{"rewarded ad", &Pauses::AskForAd, &Pauses::EndAd};
    static constexpr Pauser kBoostCard{"boost card", &Pauses::ShowBoostCard, &Pauses::ReadBoostCard};
    static constexpr Pauser kBoostLesson{"boost button lesson", &Pauses::PointAtBoost, &Pauses::UseBoost};
};

// Two pauses that a player can have at once: opened in this order, and the one ended first. The host answers an ad
// between frames, and a press that began before a page covered its button still counts, so an ad can end behind any
// page, and two pages can open together.
TEST_F(Pauses, TimeRunsOnlyOnceEveryPauseHasEnded) {
    struct Overlap {
        Pauser first, second;
        bool endsFirstFirst;
    };
    const Overlap overlaps[] = {
        {kStartPage, kSettings, true},  // opened in the level's first frame
        {kSettings, kTasks, true},     {kTasks, kSettings, true}, {kSettings, kTasks, false},
        {kAd, kSettings, true},        {kAd, kTasks, true},       {kSettings, kAd, true},
        {kBoostCard, kSettings, true}, {kBoostCard, kAd, true},   {kBoostLesson, kSettings, false},
        {kBoostLesson, kAd, false},
    };
    for (const auto& [first, second, endsFirstFirst] : overlaps) {
        const Pauser& endedFirst = endsFirstFirst ? first : second;
        const Pauser& endedLast = endsFirstFirst ? second : first;
        const std::string trace = fmt::format("{} then {}, {} ended first", first.name, second.name, endedFirst.name);
        SCOPED_TRACE(trace);
        if (first.name == kStartPage.name) {
            Launch("GameScene");
        } else {
            EnterLevel(1);
        }
        Play("ads manual");
        (this->*first.hold)();
        (this->*second.hold)();
        Step();
        ASSERT_EQ(Time::Scale(), 0);

        (this->*endedFirst.letGo)();
        Step();
        EXPECT_EQ(Time::Scale(), 0) << "the game runs behind the " << endedLast.name;
        (this->*endedLast.letGo)();
        Step();
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
}  // namespace game
