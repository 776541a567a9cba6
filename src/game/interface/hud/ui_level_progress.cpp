/*
 * Turns the clearing of rooms into icons, lines and a bar. The indicators of the strip listen to
 * the rooms' `OnAllEnemiesDie` and switch their child objects when it fires, while the bar adds up
 * kill counts anew in each frame. `Mansion::instance` has to exist before a fight icon is set
 * active or the bar is given its room, as neither path checks for it.
 */
#include "game/interface/hud/ui_level_progress.h"

#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"

namespace game {

void UIProgressAreaIndicator::Describe(Fields& fields) {
    BIND_FIELDS(fields, areaIcon_active, areaIcon_checked, areaIcon_unchecked);
}

// `SetCheck` is virtual, so the event reaches the override: a fight icon changes its line along
// with its picture.
void UIProgressAreaIndicator::SetMansionRoom(MansionRoom& room) {
    mansionRoom = &room;
    room.OnAllEnemiesDie.Subscribe(this, &UIProgressAreaIndicator::SetCheck);
}

void UIProgressAreaIndicator::ShowOnly(const Object* look) {
    for (Object* icon : {areaIcon_active, areaIcon_checked, areaIcon_unchecked}) icon->SetActive(icon == look);
}

void UIProgressFightAreaIndicator::Describe(Fields& fields) {
    UIProgressAreaIndicator::Describe(fields);
    BIND_FIELDS(fields, line_checked, line_unchecked);
}

void UIProgressFightAreaIndicator::SetActive() {
    UIProgressAreaIndicator::SetActive();
    for (MansionRoom* room : Mansion::instance->mansionRooms) {
        room->OnAllEnemiesDie.Subscribe(this, &UIProgressFightAreaIndicator::CheckMansionClear);
    }
}

void UIProgressFightAreaIndicator::SetCheck() {
    UIProgressAreaIndicator::SetCheck();
    ShowLine(true);
}

void UIProgressFightAreaIndicator::SetUnchecked() {
    UIProgressAreaIndicator::SetUnchecked();
    ShowLine(false);
}

// Runs after the clearing of any room, not just this icon's own, and does nothing until the last
// `isRoomClear` is set.
void UIProgressFightAreaIndicator::CheckMansionClear() {
    if (std::ranges::all_of(Mansion::instance->mansionRooms, &MansionRoom::isRoomClear)) SetCheck();
}

void UIProgressFightAreaIndicator::SetLast() {
    isLast = true;
    ShowLine(false);
}

// The last icon shows neither line in any state, so a later `SetCheck` or `SetUnchecked` cannot
// bring one back.
void UIProgressFightAreaIndicator::ShowLine(bool isChecked) {
    line_checked->SetActive(!isLast && isChecked);
    line_unchecked->SetActive(!isLast && !isChecked);
}

void UIProgressBossAreaIndicator::SetLastRoom(MansionRoom& room) {
    room.OnAllEnemiesDie.Subscribe(this, &UIProgressBossAreaIndicator::SetActive);
}

void UILevelProgress::Describe(Fields& fields) {
    BIND_FIELDS(fields, bossAreaIndicatorPrefab, fightAreaIndicatorPrefab);
}

void UILevelProgress::SetHorizontalLayoutGroupOptions(int elementCount) {
    constexpr float kEmptyPadding = 120, kPaddingPerIcon = 20;
    Edges& padding = NeedComponent<Layout>().padding;
    // Each icon takes 20 off both sides: three leave 120 - 60 = 60, and six leave 0.
    padding.left = padding.right = kEmptyPadding - kPaddingPerIcon * float(elementCount);
}

void UILevelClearProgress::Describe(Fields& fields) {
    BIND_FIELDS(fields, indicator, isActive);
}

void UILevelClearProgress::FrameStep() {
    if (!isActive || !Mansion::instance) return;
    int kills = 0, spawns = 0;
    for (const MansionRoom* room : Mansion::instance->mansionRooms) {
        // The boss's room stays out of both sums, so the bar is full once the other rooms are
        // done. With 12 of 30 killed it stands at 0.4.
        if (room->IsBossRoom()) continue;
        kills += room->killCount;
        spawns += room->spawnCount;
    }
    indicator->fillAmount = InverseLerp(0, float(spawns), float(kills));
}

// Calls itself onwards: it subscribes to the current room, whose clearing runs it again to pick up
// the room that is current by then. The test for a subscription keeps a repeated call in the same
// room from adding a second one. At the boss's room the chain ends.
void UILevelClearProgress::SetCurrentMansionRoom() {
    currentMansionRoom = Mansion::instance->GetCurrentMansionRoom();
    if (!currentMansionRoom) return;
    if (currentMansionRoom->IsBossRoom()) {
        isActive = false;
        GetObject().SetActive(false);
    } else if (!currentMansionRoom->OnAllEnemiesDie.IsSubscribed(this, &UILevelClearProgress::SetCurrentMansionRoom)) {
        currentMansionRoom->OnAllEnemiesDie.Subscribe(this, &UILevelClearProgress::SetCurrentMansionRoom);
    }
}

REGISTER_COMPONENT(UIProgressFightAreaIndicator);
REGISTER_COMPONENT(UIProgressBossAreaIndicator);
REGISTER_COMPONENT(UILevelProgress);
REGISTER_COMPONENT(UILevelClearProgress);

}  // namespace game
