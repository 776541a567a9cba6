// One task of the day. The manager copies it from a template; its count, target and prize are saved under its class's
// word, so no class may serve two templates.
#pragma once

#include "game/meta/goals/goal.h"

namespace game {

class DailyTaskBase : public Goal {
public:
    // What tells the classes apart, where a rule is not needed.
    struct Kind {
        const char* word;
        const char* taskName;
        EventName report;
        // Of its heading, and of the heading for a target of 1 where that differs.
        int headingNumber;
        int singularHeadingNumber = headingNumber;
    };

    void Describe(Fields& fields) override;

    // Whether it may be offered now, and whether a saved one may come back. Both are asked of the template.
    virtual bool CheckCondition() const { return true; }
    virtual bool CanBeRestored() const { return CheckCondition(); }
    // A new task draws its subject, target and prize; a restored one reads them. False when they are unusable.
    bool SetTask(bool isNew);

    bool CheckTask() const override { return count() >= targetCount(); }
    float GetProgress() const { return InverseLerp(0, targetCount(), count()); }
    float targetCount() const;
    float prize() const;
    std::string GetText() const override;
    std::string GetTaskName() const override { return kind_.taskName; }
    std::string GetUploadFields() const override { return kind_.report.Format(count()); }

    // The task screen raises the first two, in this order, at a claim.
    Event<DailyTaskBase&> OnTaskComplete, OnTaskDestroy, OnTaskUpdate;
    // Stands for it in the saved set.
    int id = 0;

protected:
    explicit DailyTaskBase(Kind kind) : kind_(kind) {}

    // `level` is the highest one reached. The subject is drawn before the target is asked for.
    virtual void DrawSubject() {}
    virtual bool RestoreSubject() { return true; }
    virtual float NewTarget(int level) const = 0;
    virtual float NewPrize(int level) const;

    std::string CountKey() const override { return Key("_Count"); }

private:
    std::string Key(std::string_view ending) const;

    Kind kind_;
};

}  // namespace game
