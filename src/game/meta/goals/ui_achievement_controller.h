// The task screen's page of achievements: a row with a star for each tier, those nearest to a claim on top.
#pragma once

#include "game/meta/goals/ui_goal_row.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class AchievementBase;

class UIAchievementStar : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, star); }
    void Open() const { star->SetActive(true); }

    // Authored hidden.
    Handle<Object> star;
};

class UIAchievementContent : public UIGoalRow {
public:
    void Describe(Fields& fields) override;
    void SetDailyTask(AchievementBase& achievement);
    void Claim() override;

    Event<> OnTaskClaim;
    Handle<AchievementBase> achievementBase;
    Template<UIAchievementStar> starObject;
    Handle<Object> starParent, img_goldPrize;
    // Stands in for the button when every tier has been claimed.
    Handle<Object> btn_full;

private:
    std::vector<Handle<UIAchievementStar>> stars_;
};

class UIAchievementController : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    void UpdateContent();
    // Null when no tier can be claimed.
    UIAchievementContent* GetTopClaimableContent() const;

    Template<UIAchievementContent> achievementContentObject;
    Handle<ScrollView> scrollView;
    // From the top.
    std::vector<Handle<UIAchievementContent>> activeAchivementContents;
};

}  // namespace game
