// Chooses the day's tasks, brings them back in each scene and renews them after 24 hours. A set is every default task
// that may be offered, two optional ones and the special task. Nothing happens before the first level has been won.
#pragma once

#include "game/combat/enemies/enemy_type.h"

namespace game {

class DailyTaskBase;
class TaskDoneTask;
class UIDailyTaskContent;

class DailyTaskManager : public Component {
public:
    static constexpr double kPeriodSeconds = 24 * 60 * 60;
    static inline Handle<DailyTaskManager> instance;

    // When the present period began, as WallClock counts.
    static double DailyTaskDate();
    static void SetDailyTaskDate(double moment);
    static bool IsSpecialTaskDone();
    static void SetIsSpecialTaskDone(bool isDone);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    // Some task can be claimed.
    bool CheckDone() const;
    // Adds a task of a kind that the set lacks, if there is one, and shows it on the row. `replaced` stays in the set.
    void RandomTask(const DailyTaskBase& replaced, UIDailyTaskContent& row);

    // Raised after every rebuild of the set.
    Event<> OnTasksUpdateEvent;

    std::vector<Template<DailyTaskBase>> DefaultTasks, OptionalTasks;
    Template<TaskDoneTask> SpecialTask;
    // The kinds that have an achievement of their own, and those that a task may name.
    std::vector<EnemyType> taskBosses, taskEnemies, dailyTaskEnemies;

    // Without the special task, and in any order.
    std::vector<Handle<DailyTaskBase>> ActiveTasks;
    Handle<TaskDoneTask> ActiveSpecialTask;

private:
    using TaskTemplate = Template<DailyTaskBase>;

    void SetTasks();
    // Drops the set, whatever the answer; when a period is over, the next one begins now.
    bool IsNewDay();
    void ChooseTasks();
    bool RestoreTasks();
    // The first default task, then the first optional one, with this id.
    const TaskTemplate* GetDailyTaskById(int id) const;
    void SetSpecialTask(bool isNew);
    void DropTasks();
    // Null when a saved task cannot be restored.
    DailyTaskBase* AddTask(const TaskTemplate& kind, bool isNew);
    void Retire(DailyTaskBase& task);
    void SaveSelection() const;
    std::vector<TaskTemplate> AllTemplates() const;

    // The ids of the unclaimed tasks, also of those that this scene cannot offer.
    std::vector<int> selectedTasks_;
};

}  // namespace game
