/*
 * Counts down from the death of a room's last enemy until its enemy spawners start again. The
 * room's OnAllEnemiesDie event leads to StartTimer, which resets the saved progress and hands over
 * to ContinueTimer; calling ContinueTimer directly picks up from what was saved. CountDown then
 * saves and shows the time each frame. While the room's chest is active, neither of them starts a
 * countdown.
 */
#include "game/world/rooms/spawn_timer.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/concat.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/rooms/mansion_room.h"

namespace game {

REGISTER_COMPONENT(SpawnTimer);

namespace {

// Keeps enemies coming while a new player earns the gold for his first shops.
constexpr float kTutorialShare = 0.25f;

}  // namespace

void SpawnTimer::Describe(Fields& fields) {
    BIND_FIELDS(fields, timerArea);
}

void SpawnTimer::CreationStep() {
    txt_timer = timerArea->GetComponentInChildren<Text>(true);
    mansionRoom = GetComponentInParents<MansionRoom>();
    mansionRoom->OnAllEnemiesDie.Subscribe(this, &SpawnTimer::StartTimer);
}

void SpawnTimer::FirstFrameStep() {
    mansionRoom->spawnTimers.push_back(this);
}

// Level and room name make the key, so two rooms of one level need different names to keep
// separate progress.
std::string SpawnTimer::RestTimeKey() const {
    return Concat(DataManager::CurrentLevel(), "_SpawnTime_", mansionRoom->roomName);
}

float SpawnTimer::restTime() const {
    return SavedFloat(RestTimeKey()).Get();
}

void SpawnTimer::SetRestTime(float seconds) {
    SavedFloat(RestTimeKey()).Set(seconds);
}

float SpawnTimer::Length() const {
    const SpawnDataHolder& table = *mansionRoom->areaData->spawnDataHolder;
    const bool isShort = table.isShortUntilTutorial && !TutorialManager::AllShopsUnlocked();
    return table.secondBetweenSpawn * (isShort ? kTutorialShare : 1);
}

void SpawnTimer::StartTimer() {
    if (mansionRoom->isChestActive) return;
    SetRestTime(Length());
    ContinueTimer();
}

void SpawnTimer::ContinueTimer() {
    if (mansionRoom->isChestActive) return;
    // A countdown still running is stopped first, so that two never run at once and start the
    // spawners twice.
    countdown_.Stop();
    countdown_ = Start(CountDown());
}

Sequence SpawnTimer::CountDown() {
    SetActive(true);
    const float length = Length();
    // Sets the start back by what was already counted: with a length of 60 and a saved 70, it lies
    // 10 seconds in the past and elapsed begins at 10. StartTimer saves exactly the length, so a
    // fresh countdown begins at 0.
    const double start = Time::PreciseNow() + (length - restTime());
    for (float elapsed; (elapsed = float(Time::PreciseNow() - start)) < length;) {
        SetRestTime(length + elapsed);
        SetTime(length - elapsed);
        co_await NextFrame();
    }
    if (RewardedManager::instance) RewardedManager::instance->ClearVendor(*mansionRoom);
    mansionRoom->BeginEnemySpawners();
    SetActive(false);
}

void SpawnTimer::ResetTimer() {
    if (!isTimerActive) return;
    SetActive(false);
    countdown_.Stop();
    mansionRoom->BeginEnemySpawners();
}

void SpawnTimer::SetTime(float seconds) {
    // Rounds down, so 125.9 shows as 02:05 and the last second as 00:00. Minutes wrap at an hour.
    const int whole = FloorToInt(seconds);
    txt_timer->text = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

void SpawnTimer::SetActive(bool isActive) {
    if (mansionRoom->isChestActive) return;
    isTimerActive = isActive;
    timerArea->SetActive(isActive);
}

}  // namespace game
