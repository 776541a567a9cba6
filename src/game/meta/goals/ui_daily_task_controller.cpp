/*
 * Shows the day's tasks and carries out claims on them. UpdateContent throws away the ordinary
 * rows and builds new ones from the manager's ActiveTasks, while the special row is kept and given
 * its task again. Between rebuilds a row follows its task through OnTaskUpdate. A claim runs from
 * the row to the page, which advances an achievement and rebuilds the list.
 */
#include "game/meta/goals/ui_daily_task_controller.h"

#include "engine/ui/widgets.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/lists.h"
#include "game/meta/goals/achievements.h"
#include "game/meta/goals/daily_task_manager.h"
#include "game/meta/goals/daily_tasks.h"

namespace game {
namespace {

// The least number of places in the list, filled or empty.
constexpr int kPlaces = 5;

}  // namespace

REGISTER_COMPONENT(UIDailyTaskContent);
REGISTER_COMPONENT(UIDailyTaskController);

void UIDailyTaskContent::SetDailyTask(DailyTaskBase& task) {
    // The special row is reused, so it must let go of its former task first. Otherwise that task
    // would still redraw it, or the same task would be subscribed twice.
    if (dailyTaskBase) dailyTaskBase->OnTaskUpdate.Unsubscribe(this);
    dailyTaskBase = &task;
    task.OnTaskUpdate.Subscribe(this, &UIDailyTaskContent::UpdateStatus);
    UpdateStatus();
}

void UIDailyTaskContent::UpdateStatus() {
    const DailyTaskBase& task = *dailyTaskBase;
    Show(task, task.count(), task.targetCount(), task.prize());
}

void UIDailyTaskContent::Claim() {
    if (!dailyTaskBase || !dailyTaskBase->CheckTask()) return;
    DailyTaskBase& task = *dailyTaskBase;
    if (TaskDoneTask* special = DailyTaskManager::instance->ActiveSpecialTask) special->SetProgress();
    Pay(task.prize());
    task.OnTaskComplete.Raise(task);
    task.OnTaskDestroy.Raise(task);
    // Comes last because its handler rebuilds the page from ActiveTasks, which the two events
    // before it give others the chance to change. The rebuild also destroys this row if it is an
    // ordinary one, so nothing may use the row afterwards.
    OnTaskClaim.Raise();
}

void UIDailyTaskController::Describe(Fields& fields) {
    BIND_FIELDS(fields, dailyTaskContentObject, emptyContent, scrollView, panel_background, specialTaskContentUI,
                txt_timeLeft, txt_timeLeft2);
}

void UIDailyTaskController::FirstFrameStep() {
    DailyTaskManager::instance->OnTasksUpdateEvent.Subscribe(this, &UIDailyTaskController::UpdateContent);
    // Subscribed once here because this row outlives rebuilds; the other rows are subscribed as
    // they are created.
    specialTaskContentUI->OnTaskClaim.Subscribe(this, &UIDailyTaskController::OnTaskClaim);
}

void UIDailyTaskController::FrameStep() {
    const double end = DailyTaskManager::DailyTaskDate() + DailyTaskManager::kPeriodSeconds;
    txt_timeLeft->text = txt_timeLeft2->text = TimeLeftText(end - WallClock::Now());
}

void UIDailyTaskController::UpdateContent() {
    DailyTaskManager& manager = *DailyTaskManager::instance;
    Object& content = *scrollView->content;
    for (Object* old : content.Children()) {
        // Hidden first, so that an old row is out of sight even if its destruction takes effect
        // later.
        old->SetActive(false);
        Destroy(old);
    }
    activeDailyTaskContents.clear();

    // Sorts the manager's own list from least to most advanced. Each new row is then moved to the
    // first place, which reverses the order: progress 0.2, 0.5 and 0.9 appears as 0.9, 0.5 and 0.2
    // from the top.
    StableSortBy(manager.ActiveTasks, [](const DailyTaskBase* task) { return task->GetProgress(); });
    for (DailyTaskBase* task : manager.ActiveTasks) {
        const Handle<UIDailyTaskContent> row = dailyTaskContentObject.Instantiate(&content);
        row->GetObject().SetName(task->GetObject().Name() + "Row");
        row->GetObject().SetSiblingIndex(0);
        row->SetDailyTask(*task);
        row->OnTaskClaim.Subscribe(this, &UIDailyTaskController::OnTaskClaim);
        activeDailyTaskContents.push_back(row);
    }
    // Three tasks leave two empty places; with five or more the loop does not run.
    for (size_t filled = manager.ActiveTasks.size(); filled < kPlaces; ++filled) emptyContent.Instantiate(&content);

    specialTaskContentUI->GetObject().SetActive(manager.ActiveSpecialTask);
    if (manager.ActiveSpecialTask) specialTaskContentUI->SetDailyTask(*manager.ActiveSpecialTask);
    scrollView->SetProgress(0);
    panel_background->SetActive(manager.ActiveTasks.empty());
}

UIDailyTaskContent* UIDailyTaskController::GetTopClaimableContent() const {
    const auto isClaimable = [](const UIDailyTaskContent* row) {
        // The special row may not have been given a task yet, so the handle is tested before the
        // flag is read.
        return row->dailyTaskBase && row->dailyTaskBase->isTaskDone;
    };
    const auto found = std::ranges::find_if(activeDailyTaskContents, isClaimable);
    if (found != activeDailyTaskContents.end()) return *found;
    return isClaimable(specialTaskContentUI) ? specialTaskContentUI.Get() : nullptr;
}

void UIDailyTaskController::OnTaskClaim() {
    // Claims of the special task arrive here as well and count towards the achievement, if the
    // scene has it.
    if (auto* achievement = FindInScene<CompleteDailyTaskAchievement>()) achievement->SetProgress();
    UpdateContent();
}

std::string TimeLeftText(double seconds) {
    // Drops the fraction, so 0.9 seconds already gives an empty text, as does a negative time.
    // 3725 seconds gives 1 hour and 2 minutes, since 3725 / 60 is 62 and 62 % 60 is 2; the last 5
    // seconds are left out.
    const auto total = int64_t(seconds);
    const auto piece = [](std::string_view key, int64_t number) { return " " + Localize(key, number); };
    if (total >= 3600) return piece("ui_time_hour", total / 3600) + piece("ui_time_minute", total / 60 % 60);
    if (total >= 60) return piece("ui_time_minute", total / 60) + piece("ui_time_second", total % 60);
    return total > 0 ? piece("ui_time_second", total) : "";
}

}  // namespace game
