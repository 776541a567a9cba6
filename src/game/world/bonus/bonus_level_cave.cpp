/*
 * Grows a cave into the scene, presents it to the player and starts the bonus level when he
 * interacts with it. The first presentation is a camera visit, later ones only a short freeze.
 * Each frame it checks its room, and once that is no longer clear it shrinks away and its saved
 * keys are zeroed. Whoever creates it must set currentRoom before the first FrameStep, which reads
 * the room directly.
 */
#include "game/world/bonus/bonus_level_cave.h"

#include "engine/particles/particle_system.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/coroutine_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(BonusLevelCave);

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kFreezeSeconds = 0.5f;
constexpr float kCameraVisitSeconds = 0.7f;

// Runs on the scene's runner: the cave may go away meanwhile, and the player must still be let go.
Sequence PresentCave(Handle<Object> cave) {
    SetPlayerHeld(true);
    // Without a director the flag stays unset, so the camera visit is still due for a later cave.
    if (BonusLevelCave::IsBonusLevelCaveTutorialDone() || !TutorialManager::instance) {
        co_await Seconds(kFreezeSeconds);
    } else {
        BonusLevelCave::SetIsBonusLevelCaveTutorialDone(true);
        co_await TutorialManager::CameraMoveCoroutine(cave, kCameraVisitSeconds, {});
    }
    SetPlayerHeld(false);
}

}  // namespace

bool BonusLevelCave::IsBonusLevelCaveTutorialDone() {
    return SavedFlag("IsBonusLevelCaveTutorialDone").Get();
}

void BonusLevelCave::SetIsBonusLevelCaveTutorialDone(bool isDone) {
    SavedFlag("IsBonusLevelCaveTutorialDone").Set(isDone);
}

float BonusLevelCave::KeysInCave() {
    // A negative saved value reads as 0: -1 gives 0, while 3 stays 3.
    return std::max(SavedFloat("KeysInCave").Get(), 0.f);
}

void BonusLevelCave::SetKeysInCave(float keys) {
    SavedFloat("KeysInCave").Set(keys);
}

void BonusLevelCave::Describe(Fields& fields) {
    BIND_FIELDS(fields, spawnParticle, cave);
}

void BonusLevelCave::CreationStep() {
    // Read before the scale is zeroed, as it is the size the tween has to grow back to.
    const Vec3 fullSize = cave->LocalScale();
    cave->SetLocalScale(0);
    tween::Scale(*cave, fullSize, kGrowSeconds).SetEase(Ease::OutBack);
}

void BonusLevelCave::FirstFrameStep() {
    NeedComponentInChildren<UISpeechBubble>().SetText("bonus_dungeon_ui_name", true);
    if (Player::Instance) CoroutineManager::instance->BeginCoroutine(PresentCave(&GetObject()));
}

void BonusLevelCave::FrameStep() {
    // The object lives on for half a second while it shrinks; without isDestroyed every frame of
    // that would restart the tween.
    if (Player::Instance && !isDestroyed && !currentRoom->isRoomClear()) Destroy();
}

void BonusLevelCave::Interact(Player&) {
    if (isDestroyed) return;
    KRVAnalysis::LogEvent(UplEventConstTable::bonus_get_in.Format(DataManager::CurrentLevel()));
    BonusLevelObserver::instance->StartBonusLevel();
}

void BonusLevelCave::Destroy() {
    if (spawnParticle) LeaveBehind(spawnParticle->GetObject());
    isDestroyed = true;
    // Its keys go with it.
    SetKeysInCave(0);
    // The room may come back while the cave is still growing in, and the two tweens would then
    // fight over the scale.
    tween::Kill(*cave);
    tween::Scale(*cave, 0, kGrowSeconds).OnComplete(this, [this] { engine::Destroy(GetObject()); });
}

}  // namespace game
