// The special task, which is done when all others of the day have been claimed. The other kinds of task are known only
// to content, and are in daily_tasks.cpp.
#pragma once

#include "game/meta/goals/daily_task_base.h"

namespace game {

class TaskDoneTask : public DailyTaskBase {
public:
    TaskDoneTask() : DailyTaskBase({"TaskDone", "all_task_done", UplEventConstTable::dailytask_7, 6}) {}

    // Counts one claim.
    void SetProgress();

protected:
    float NewTarget(int level) const override;
    float NewPrize(int level) const override;
};

}  // namespace game
