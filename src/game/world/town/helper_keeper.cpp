/*
 * Runs the town's helper trade from the keeper's arrival to his departure. CreateHelper puts one
 * random keeper under the manager's object, FrameStep removes the spot when the player enters a
 * room that is no safe zone, and ContactBegan starts the helper story the first time the player
 * touches the spot while a keeper is there. The keeper opens the panel with his own helperBase,
 * and changes his bubble when the player's helper is hired or dies.
 */
#include "game/world/town/helper_keeper.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/tags.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/tutorial/introductions.h"
#include "game/tutorial/narrative_tutorial.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/staging.h"
#include "game/world/town/shop_keeper.h"

namespace game {

REGISTER_COMPONENT(HelperKeeper);
REGISTER_COMPONENT(HelperKeeperManager);

namespace {

constexpr int kFirstLevelWithKeeper = 2;
constexpr float kNarrativeSeconds = 2;

}  // namespace

void HelperKeeper::Describe(Fields& fields) {
    ShopKeeper::Describe(fields);
    BIND_FIELDS(fields, helperBase);
}

void HelperKeeper::CreationStep() {
    ShopKeeper::CreationStep();
    speechBubble = GetComponentInChildren<UISpeechBubble>();
}

void HelperKeeper::FirstFrameStep() {
    speechBubble->SetText("helper_text_1", true);
    if (!Player::Instance) return;
    Player::Instance->OnHelperHiredEvent.Subscribe(this, &HelperKeeper::HelperHiredEvent);
    Player::Instance->OnHelperDeadEvent.Subscribe(this, &HelperKeeper::HelperDeadEvent);
}

void HelperKeeper::Interact(Player& visitor) {
    ShopKeeper::Interact(visitor);
    isOpen = true;
    speechBubble->GetObject().SetActive(false);
    UIShopManager::instance->OpenHelper(true, *this, helperBase);
}

void HelperKeeper::Exit() {
    ShopKeeper::Exit();
    isOpen = false;
    speechBubble->GetObject().SetActive(true);
    UIShopManager::instance->OpenHelper(false, *this, helperBase);
}

void HelperKeeper::HelperHiredEvent() {
    speechBubble->SetText("helper_ui_6", false);
}

void HelperKeeper::HelperDeadEvent() {
    speechBubble->SetText("helper_text_1", true);
}

bool HelperKeeperManager::IsHelperNarrativeDone() {
    return SavedFlag("IsHelperNarrativeDone").Get();
}

void HelperKeeperManager::SetIsHelperNarrativeDone(bool isDone) {
    SavedFlag("IsHelperNarrativeDone").Set(isDone);
}

void HelperKeeperManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, helperTemp, helperKeepers, spawnParticle);
}

void HelperKeeperManager::CreationStep() {
    if (!ClaimInstance(instance, this)) return;
    if (helperTemp) helperTemp->SetActive(false);
}

HelperKeeper* HelperKeeperManager::CreateHelper() {
    // Levels count from 0 here, so 0 and 1 have no keeper. The whole spot is destroyed then, and
    // callers must be ready for null.
    if (DataManager::CurrentLevel() < kFirstLevelWithKeeper) {
        Destroy(GetObject());
        return nullptr;
    }
    HelperKeeper* keeper = Random.Pick(helperKeepers).Instantiate(&GetObject());
    if (!DataManager::IsHelperTutorialDone()) keeper->GetObject().AddComponent<HelperTutorial>();
    return keeper;
}

void HelperKeeperManager::FrameStep() {
    const Player* player = Player::Instance;
    // Having no current room counts like a safe zone: the keeper stays until the player is in a
    // room that isn't one.
    if (!player || !player->currentMansionRoom || player->currentMansionRoom->isSafeZone) return;
    // Comes before Destroy: once released, the effect can play on after the object that carried it
    // is gone.
    LeaveBehind(spawnParticle->GetObject());
    Destroy(GetObject());
}

void HelperKeeperManager::ContactBegan(Collider& other) {
    // The tutorial's map has the spot too, but nobody to talk about.
    if (!other.HasTag(Tag::Player) || IsHelperNarrativeDone() || !GetComponentInChildren<HelperKeeper>()) return;
    // Saved before the tutorial starts, so the story counts as told even if there was no
    // TutorialManager to tell it.
    SetIsHelperNarrativeDone(true);
    if (TutorialManager::instance) {
        TutorialManager::instance->narrativeTutorial->BeginTutorial("narrative_tutorial_helper", kNarrativeSeconds);
    }
}

}  // namespace game
