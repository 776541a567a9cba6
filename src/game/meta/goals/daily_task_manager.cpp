/*
 * Keeps the day's set of tasks: chooses it, saves the chosen ids, restores it in later scenes and
 * replaces it when the period is over. SetTasks is the one way in, from the first frame or from
 * FrameStep. selectedTasks_ holds the ids that are saved, ActiveTasks the live copies, and the
 * special task stands apart from both with a saved flag of its own. A claimed task leaves through
 * Retire, and RandomTask draws a successor.
 */
#include "game/meta/goals/daily_task_manager.h"

#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/saves/saved_date.h"
#include "game/foundation/utilities/singleton.h"
#include "game/meta/goals/daily_tasks.h"
#include "game/meta/goals/ui_daily_task_controller.h"

namespace game {
namespace {

constexpr int kOptionalTaskCount = 2;
// Names both the saved record and the array inside it.
constexpr char kSelectionKey[] = "SelectedTasks";

const SavedDate kPeriodStart("DailyTaskDate");
const SavedFlag kSpecialTaskDone("SpecialTaskDone");

bool IsPeriodOver() {
    // Measured from the moment the set was made, not by calendar day.
    return WallClock::Now() - kPeriodStart.Get() > DailyTaskManager::kPeriodSeconds;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

REGISTER_COMPONENT(DailyTaskManager);

double DailyTaskManager::DailyTaskDate() {
    return kPeriodStart.Get();
}
void DailyTaskManager::SetDailyTaskDate(double moment) {
    kPeriodStart.Set(moment);
}
bool DailyTaskManager::IsSpecialTaskDone() {
    return kSpecialTaskDone.Get();
}
void DailyTaskManager::SetIsSpecialTaskDone(bool isDone) {
    kSpecialTaskDone.Set(isDone);
}

void DailyTaskManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, DefaultTasks, OptionalTasks, SpecialTask, taskBosses, taskEnemies, dailyTaskEnemies);
}

void DailyTaskManager::CreationStep() {
    ClaimInstance(instance, this);
}

void DailyTaskManager::FirstFrameStep() {
    if (DataManager::MaxOpenedMap() > 0) SetTasks();
}

void DailyTaskManager::FrameStep() {
    // SetTasks moves the start of the period to now, so this fires once and then rests until the
    // next period ends.
    if (DataManager::MaxOpenedMap() > 0 && IsPeriodOver()) SetTasks();
}

bool DailyTaskManager::CheckDone() const {
    return std::ranges::any_of(ActiveTasks, [](const DailyTaskBase* task) { return task->isTaskDone; }) ||
           (ActiveSpecialTask && ActiveSpecialTask->isTaskDone);
}

void DailyTaskManager::SetTasks() {
    // Also drops the present tasks, whatever it answers, so the code below starts from empty
    // lists.
    bool isNew = IsNewDay();
    if (!isNew && !RestoreTasks()) {
        LogWarning("The saved daily tasks are damaged; a new set is made");
        // The restore may have added some tasks before it failed; left alive, they would count
        // beside the new ones.
        DropTasks();
        // IsNewDay moves the date only when a period ends, so a set made early has to start its
        // own period here.
        SetDailyTaskDate(WallClock::Now());
        isNew = true;
    }
    if (isNew) {
        SetIsSpecialTaskDone(false);
        ChooseTasks();
    }
    SetSpecialTask(isNew);
    OnTasksUpdateEvent.Raise();
}

// More than a question: it clears the old set and, if the period is over, begins the next one.
bool DailyTaskManager::IsNewDay() {
    DropTasks();
    if (!IsPeriodOver()) return false;
    SetDailyTaskDate(WallClock::Now());
    return true;
}

void DailyTaskManager::ChooseTasks() {
    for (const TaskTemplate& kind : DefaultTasks) {
        if (kind.Peek()->CheckCondition()) AddTask(kind, true);
    }
    // A copy, so that drawn templates can be struck off without touching the bound list.
    std::vector<TaskTemplate> offered = OptionalTasks;
    std::erase_if(offered, [](const TaskTemplate& kind) { return !kind.Peek()->CheckCondition(); });
    for (int i = 0; i < kOptionalTaskCount && !offered.empty(); ++i) {
        // Moving the pick to the back lets pop_back remove it, so no template is drawn twice. With
        // five on offer, the second draw chooses among four; with one on offer, the set gets a
        // single optional task.
        std::swap(Random.Pick(offered), offered.back());
        AddTask(offered.back(), true);
        offered.pop_back();
    }
    SaveSelection();
}

// False means that the record is damaged, and makes SetTasks start afresh. An id without a
// template, or one whose template can't come back now, is no damage: it stays in the selection but
// gets no live task. From a saved 3, 3, 7 with no template for 7, one task is made and the
// selection becomes 3, 7.
bool DailyTaskManager::RestoreTasks() {
    const Json record = JSONDataHelper::LoadData(kSelectionKey).value_or(Json());
    if (!record[kSelectionKey].IsArray()) return false;
    for (const Json& entry : record[kSelectionKey].Items()) {
        if (!entry.IsNumber()) return false;
        // Twins would share their saved count, and pay its prize twice.
        const int id = entry.AsInt(-1);
        if (Contains(selectedTasks_, id)) continue;
        // Added here and not in AddTask, which records only new tasks; otherwise a restored id
        // would be listed twice.
        selectedTasks_.push_back(id);
        const TaskTemplate* kind = GetDailyTaskById(id);
        if (kind && kind->Peek()->CanBeRestored() && !AddTask(*kind, false)) return false;
    }
    return true;
}

// Default tasks are searched first and win if an id is in both lists. The pointer leads into those
// lists, so it holds only while they stay unchanged.
const DailyTaskManager::TaskTemplate* DailyTaskManager::GetDailyTaskById(int id) const {
    for (const auto* kinds : {&DefaultTasks, &OptionalTasks}) {
        const auto found =
            std::ranges::find_if(*kinds, [&](const TaskTemplate& kind) { return kind.Peek()->id == id; });
        if (found != kinds->end()) return &*found;
    }
    return nullptr;
}

void DailyTaskManager::SetSpecialTask(bool isNew) {
    // Once claimed, the special task stays away until SetTasks makes a new set and clears the
    // flag.
    if (IsSpecialTaskDone()) return;
    ActiveSpecialTask = SpecialTask.Instantiate(&GetObject());
    ActiveSpecialTask->SetTask(isNew);
    ActiveSpecialTask->OnTaskDestroy.Subscribe(this, [](DailyTaskBase& task) {
        // The flag is its whole record; its id is never in the selection, so Retire would be the
        // wrong handler.
        SetIsSpecialTaskDone(true);
        DestroyNow(&task.GetObject());
    });
}

// At once, so that an old task never counts an event that its successor counts too.
void DailyTaskManager::DropTasks() {
    // Destroys every child, so nothing but tasks may be placed under this object.
    for (Object* task : GetObject().Children()) DestroyNow(task);
    ActiveTasks.clear();
    selectedTasks_.clear();
}

// Null only for a restored task whose saved subject is unusable. That copy is left among the
// children, and SetTasks clears it away with DropTasks.
DailyTaskBase* DailyTaskManager::AddTask(const TaskTemplate& kind, bool isNew) {
    const Handle<DailyTaskBase> task = kind.Instantiate(&GetObject());
    if (!task->SetTask(isNew)) return nullptr;
    // After SetTask, so that events are counted against the task's own subject and a count that is
    // already reset.
    task->SubscribeTask();
    task->OnTaskDestroy.Subscribe(this, &DailyTaskManager::Retire);
    ActiveTasks.push_back(task);
    if (isNew) selectedTasks_.push_back(task->id);
    return task;
}

// The task's id and address are needed to take it off both lists, so it is destroyed last. The
// smaller selection is saved at once, which keeps a claimed task from coming back in the next
// scene.
void DailyTaskManager::Retire(DailyTaskBase& task) {
    std::erase(selectedTasks_, task.id);
    SaveSelection();
    std::erase(ActiveTasks, &task);
    DestroyNow(&task.GetObject());
}

void DailyTaskManager::RandomTask(const DailyTaskBase& replaced, UIDailyTaskContent& row) {
    std::vector<TaskTemplate> offered = AllTemplates();
    std::erase_if(offered, [&](const TaskTemplate& kind) {
        const DailyTaskBase& task = *kind.Peek();
        // The replaced task is named separately because its id may already be off the selection,
        // and it would then be offered again. It must still be alive here, as its id is read.
        return task.id == replaced.id || Contains(selectedTasks_, task.id) || !task.CheckCondition();
    });
    // With nothing to offer, the row stays as it is and no update is raised.
    if (offered.empty()) return;
    // The result needs no null check, since SetTask can't fail for a new task.
    row.SetDailyTask(*AddTask(Random.Pick(offered), true));
    SaveSelection();
    OnTasksUpdateEvent.Raise();
}

void DailyTaskManager::SaveSelection() const {
    Json record;
    Json& ids = record.Set(kSelectionKey, Json::Array());
    for (const int id : selectedTasks_) ids.Append(id);
    JSONDataHelper::SaveData(record, kSelectionKey);
}

// Returns a fresh list that RandomTask can thin out. Default tasks are included, so one whose
// condition failed when the set was made may still turn up as a replacement.
std::vector<DailyTaskManager::TaskTemplate> DailyTaskManager::AllTemplates() const {
    std::vector<TaskTemplate> all = DefaultTasks;
    all.insert(all.end(), OptionalTasks.begin(), OptionalTasks.end());
    return all;
}

}  // namespace game
