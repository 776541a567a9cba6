/*
 * Shows the achievements as rows and pays out their tiers. UpdateContent gives each active
 * achievement one lasting row, refreshes it and sorts the list. A claim pays, raises the level and
 * announces itself, which runs UpdateContent again.
 */
#include "game/meta/goals/ui_achievement_controller.h"

#include "engine/ui/widgets.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/lists.h"
#include "game/meta/goals/achievement_base.h"
#include "game/meta/goals/achievement_manager.h"
#include "game/meta/goals/daily_task_manager.h"

namespace game {

REGISTER_COMPONENT(UIAchievementStar);
REGISTER_COMPONENT(UIAchievementContent);
REGISTER_COMPONENT(UIAchievementController);

void UIAchievementContent::Describe(Fields& fields) {
    UIGoalRow::Describe(fields);
    BIND_FIELDS(fields, starObject, starParent, img_goldPrize, btn_full);
}

// Runs again on the same row at every refresh. Stars are only added up to maxLevel, so a repeated
// call creates no more, and they are opened but never closed, as claims only raise the level.
void UIAchievementContent::SetDailyTask(AchievementBase& achievement) {
    achievementBase = &achievement;
    while (std::ssize(stars_) < achievement.maxLevel) stars_.push_back(starObject.Instantiate(starParent));
    for (int tier = 0; tier < achievement.level(); ++tier) stars_[tier]->Open();

    // Has to come before the code for a complete achievement, which overwrites the button, bar and
    // texts set here.
    Show(achievement, achievement.GetCount(), achievement.GetTarget(), achievement.prize());
    btn_full->SetActive(achievement.IsComplete());
    img_goldPrize->SetActive(!achievement.IsComplete());
    if (!achievement.IsComplete()) return;
    btn_disable->SetActive(false);
    img_progress->fillAmount = 1;
    txt_progress->text = Localize("ui_achievement_all_complate");
    txt_prize->text.clear();
}

void UIAchievementContent::Claim() {
    AchievementBase& achievement = *achievementBase;
    if (!achievement.CheckTask()) return;
    // The prize is asked for before the level rises, so that it is that of the tier being claimed.
    Pay(achievement.prize());
    achievement.SetLevel(achievement.level() + 1);
    // One claim pays one tier. If the count already reaches the next target, the flag stays set
    // and the row can be claimed again.
    achievement.isTaskDone = achievement.CheckTask();
    achievement.RewardsTaskUpload();
    OnTaskClaim.Raise();
}

void UIAchievementController::Describe(Fields& fields) {
    BIND_FIELDS(fields, achievementContentObject, scrollView);
}

void UIAchievementController::FirstFrameStep() {
    DailyTaskManager::instance->OnTasksUpdateEvent.Subscribe(this, &UIAchievementController::UpdateContent);
}

void UIAchievementController::UpdateContent() {
    auto& rows = activeAchivementContents;
    for (AchievementBase* achievement : AchievementManager::instance->ActiveAchievementBases) {
        auto row = std::ranges::find(rows, achievement, [](auto shown) { return shown->achievementBase.Get(); });
        if (row == rows.end()) {
            // Inserting may move the vector's storage, so the iterator is replaced by the one that
            // insert returns.
            row = rows.insert(row, achievementContentObject.Instantiate(scrollView->content));
            (*row)->GetObject().SetName(achievement->GetTaskName());
            (*row)->OnTaskClaim.Subscribe(this, &UIAchievementController::UpdateContent);
        }
        (*row)->SetDailyTask(*achievement);
    }

    // Smaller tuples come first: false sorts before true, which puts complete achievements last,
    // and the minus signs put high values on top. Progress 0.9 at level 2 precedes 0.9 at level 1,
    // which precedes 0.4 at any level.
    StableSortBy(rows, [](const UIAchievementContent* row) {
        const AchievementBase& goal = *row->achievementBase;
        return std::tuple(goal.IsComplete(), -goal.GetProgress(), -goal.level());
    });
    for (int i = 0; i < std::ssize(rows); ++i) rows[i]->GetObject().SetSiblingIndex(i);
    scrollView->SetProgress(0);
}

// Relies on the order left by the last UpdateContent, so the first match is the highest row.
UIAchievementContent* UIAchievementController::GetTopClaimableContent() const {
    for (UIAchievementContent* row : activeAchivementContents) {
        if (row->achievementBase->isTaskDone) return row;
    }
    return nullptr;
}

}  // namespace game
