// A goal for the whole life of a save. Its count is never reset: each tier is a higher running total, and is claimed
// for gold on the task screen.
#pragma once

#include "game/meta/goals/goal.h"

namespace game {

struct AchievementPrizeList {
    void Describe(Fields& fields) { BIND_FIELDS(fields, targets); }

    std::vector<int> targets;
};

class AchievementBase : public Goal {
public:
    // What tells the classes apart, where a rule is not needed.
    struct Kind {
        std::string word;
        std::string taskName;
        EventName report;
        // Of its heading, and of the heading for a target of 1 where that differs.
        int headingNumber;
        int singularHeadingNumber = headingNumber;
    };

    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    // The tiers claimed so far.
    int level() const;
    void SetLevel(int value) const;
    bool IsComplete() const { return level() >= maxLevel; }
    // The gold of the present tier.
    float prize() const;

    // In the unit of the target.
    virtual float GetCount() const { return count(); }
    float GetTarget() const;
    float GetProgress() const { return InverseLerp(0, GetTarget(), GetCount()); }
    bool CheckTask() const override { return !IsComplete() && GetCount() >= GetTarget(); }
    std::string GetText() const override;
    std::string GetTaskName() const override { return kind_.taskName; }
    std::string GetUploadFields() const override { return kind_.report.Format(count(), level()); }
    void RewardsTaskUpload() const override;

    Asset<AchievementPrizeList> achievementPrizeList;
    // The place of the first tier in the list.
    int startLevel = 0;
    int maxLevel = 5;

protected:
    explicit AchievementBase(Kind kind) : kind_(std::move(kind)) {}
    std::string CountKey() const override { return "Achievement_" + kind_.word; }

    Kind kind_;
};

}  // namespace game
