/*
 * Gathers the map's rooms at creation, then starts their spawns together and picks the next one to
 * clear. While tutorials remain, the first frame hooks a navigation bake onto their completion.
 * The boss flags live in the save, under keys built from the level and phase current at each call,
 * not from the `level` copied at creation.
 */
#include "game/world/levels/mansion.h"

#include "engine/navigation/nav_surface.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/concat.h"
#include "game/foundation/utilities/singleton.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/rooms/mansion_room.h"

namespace game {

REGISTER_COMPONENT(Mansion);

namespace {

std::string BossKilledKey() {
    return Concat("IsBossKilled", DataManager::CurrentLevel());
}

// The underscore keeps the numbers apart: level 1 phase 12 and level 11 phase 2 would otherwise
// share one key.
std::string BossKilledShorterKey() {
    return Concat(BossKilledKey(), "_", DataManager::CurrentPhase());
}

}  // namespace

void Mansion::Describe(Fields& fields) {
    BIND_FIELDS(fields, levelBoss, safeZoneMountains, gate, levelMaterial, isTutorialMansion);
}

void Mansion::CreationStep() {
    if (!ClaimInstance(instance, this, Duplicate::RemoveComponent)) return;
    level = DataManager::CurrentLevel();
    mansionRooms = GetComponentsInChildren<MansionRoom>();
    navMeshSurface = GetComponentInParents<NavSurface>();
}

void Mansion::FirstFrameStep() {
    if (!TutorialManager::AllDone()) {
        if (TutorialManager::instance) TutorialManager::instance->OnAllDone.Subscribe(this, &Mansion::BakeNavigation);
        if (BonusLevelObserver::IsBackBonusLevel) SetSafeZoneMountains(false);
    }
    if (gate) gate->SetActive(false);
}

void Mansion::FrameStep() {
    levelduration += Time::Delta();
}

void Mansion::StartSpawn() {
    for (const Handle<MansionRoom>& room : mansionRooms) room->StartSpawn(false);
}

// Compares z alone and ignores where the player is: with a cleared room at 20 and open ones at 60
// and 40, the result is the one at 40. Null once no open room is left.
MansionRoom* Mansion::GetCurrentMansionRoom() const {
    MansionRoom* nearest = nullptr;
    for (const Handle<MansionRoom>& room : mansionRooms) {
        if (room->isSafeZone || room->isRoomClear()) continue;
        if (!nearest || room->Position().z < nearest->Position().z) nearest = room;
    }
    return nearest;
}

// Leaves the walkable surface as it was last baked; BakeNavigation has to follow if the change
// should count there.
void Mansion::SetSafeZoneMountains(bool isShown) {
    for (const Handle<Object>& mountain : safeZoneMountains) {
        if (mountain) mountain->SetActive(isShown);
    }
}

void Mansion::BakeNavigation() {
    navMeshSurface->Bake();
}

bool Mansion::IsBossKilled() const {
    return SavedFlag(BossKilledKey()).Get();
}

void Mansion::SetIsBossKilled(bool isKilled) {
    SavedFlag(BossKilledKey()).Set(isKilled);
}

bool Mansion::IsBossKilledShorter() const {
    return SavedFlag(BossKilledShorterKey()).Get();
}

void Mansion::SetIsBossKilledShorter(bool isKilled) {
    SavedFlag(BossKilledShorterKey()).Set(isKilled);
}

}  // namespace game
