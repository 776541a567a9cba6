// The task screen's page of daily tasks: the special task, a row for each other one with the most advanced on top, and
// the time until the next set.
#pragma once

#include "game/meta/goals/ui_goal_row.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class DailyTaskBase;

class UIDailyTaskContent : public UIGoalRow {
public:
    void SetDailyTask(DailyTaskBase& task);
    void Claim() override;

    Event<> OnTaskClaim;
    Handle<DailyTaskBase> dailyTaskBase;

private:
    void UpdateStatus();
};

class UIDailyTaskController : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void FrameStep() override;

    void UpdateContent();
    // The special row comes last. Null when no task can be claimed.
    UIDailyTaskContent* GetTopClaimableContent() const;

    Template<UIDailyTaskContent> dailyTaskContentObject;
    // Fills the places of claimed tasks.
    Template<> emptyContent;
    Handle<ScrollView> scrollView;
    // Shown when no task is left.
    Handle<Object> panel_background;
    Handle<UIDailyTaskContent> specialTaskContentUI;
    Handle<Text> txt_timeLeft, txt_timeLeft2;
    std::vector<Handle<UIDailyTaskContent>> activeDailyTaskContents;

private:
    void OnTaskClaim();
};

// The two largest units, each after a blank; nothing once the time is up.
std::string TimeLeftText(double seconds);

}  // namespace game
