/*
 * Sets up a daily task, either fresh or from the save, and reads its target and prize back from
 * there whenever they are asked for. SetTask must run before the other methods mean anything for
 * the current period.
 */
#include "game/meta/goals/daily_task_base.h"

#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"

namespace game {

void DailyTaskBase::Describe(Fields& fields) {
    Goal::Describe(fields);
    BIND_FIELDS(fields, id);
}

bool DailyTaskBase::SetTask(bool isNew) {
    if (isNew) {
        DrawSubject();
        SavedFloat(Key("_Prize")).Set(NewPrize(DataManager::MaxOpenedMap()));
        SavedFloat(Key("_TargetCount")).Set(NewTarget(DataManager::MaxOpenedMap()));
        // The key belongs to the class, so it may still hold the count of an earlier task.
        SetCount(0);
    } else if (!RestoreSubject()) {
        return false;
    }
    // A restored task may have been finished but not yet claimed.
    isTaskDone = CheckTask();
    return true;
}

float DailyTaskBase::targetCount() const {
    return SavedFloat(Key("_TargetCount")).Get();
}

float DailyTaskBase::prize() const {
    // A negative saved prize pays nothing rather than taking gold.
    return std::max(SavedFloat(Key("_Prize")).Get(), 0.f);
}

std::string DailyTaskBase::GetText() const {
    return Heading(targetCount() > 1 ? kind_.headingNumber : kind_.singularHeadingNumber, targetCount());
}

float DailyTaskBase::NewPrize(int level) const {
    return Balance().GetPrizeDailyTask(level);
}

std::string DailyTaskBase::Key(std::string_view ending) const {
    return Concat("DailyTask_", kind_.word, ending);
}

}  // namespace game
