/*
 * Runs a visit at a counter from the first pose to the return of control. Interact moves player,
 * pet and camera into place, hides the helper and the overlay, and stops the game state. Exit
 * sends the camera back, and its arrival calls HandBack, which raises the closing event and
 * resumes play. isServing_ pairs the two, so each visit is handed back once. Apart from visits,
 * CheckUpdateAvailable decides whether the banner's marker shows.
 */
#include "game/world/town/shop_keeper.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/animation_key.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/characters/player/player_interact.h"
#include "game/combat/skills/indicator.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/shops/ui_shop_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/staging.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_banner.h"
#include "game/world/town/town.h"

namespace game {

namespace {

constexpr float kPoseSeconds = 0.2f;
constexpr float kCameraReturnSeconds = 0.2f;

void SetFogShown(bool isShown) {
    if (Town::instance) Town::instance->fog->SetActive(isShown);
}

}  // namespace

void ShopKeeper::Describe(Fields& fields) {
    BIND_FIELDS(fields, tutorialItemLevel);
}

void ShopKeeper::CreationStep() {
    // A visit uses the first two spots without a test, so a keeper's object needs children with
    // these exact names.
    cameraPos = GetObject().Find("Viewpoint");
    playerPos = GetObject().Find("PlayerSpot");
    petPos = GetObject().Find("PetSpot");
    animator = GetComponentInChildren<Animator>(true);
}

void ShopKeeper::Interact(Player& visitor) {
    isServing_ = true;
    player = &visitor;
    OnShopKeeperOpen.Raise(true);
    if (visitor.pet) {
        visitor.pet->petAI->shopTarget = petPos;
        visitor.pet->petAI->currentState = PetState::shop;
    }
    if (visitor.helperBase) visitor.helperBase->GetObject().SetActive(false);
    if (shopBanner) shopBanner->GetObject().SetActive(false);
    SetFogShown(true);
    PoseVisitor(visitor);
    CameraController::Instance->MoveTo(*cameraPos);
    GamePlayManager::Instance->currentState = GameState::Stop;
    SetOverlayShown(false);
    if (animator) animator->SetBool("talk", true);
}

void ShopKeeper::PoseVisitor(Player& visitor) {
    tween::Move(visitor.GetObject(), playerPos->Position(), kPoseSeconds);
    tween::Rotate(visitor.GetObject(), playerPos->Rotation().EulerAngles(), kPoseSeconds);
    visitor.animationSystemBase->SetBool(AnimationKey::ShopIdle, true);
    // An enabled navigation agent steers the object's position itself and would work against the
    // move.
    visitor.playerAgent->agent->SetEnabled(false);
    if (visitor.indicator) visitor.indicator->SetActive(false);
}

// The derived keepers call this first and then go on with their own lines, which the early return
// here doesn't stop.
void ShopKeeper::Exit() {
    // The panel's exit button can be tapped again while it slides away.
    if (!std::exchange(isServing_, false)) return;
    if (animator) animator->SetBool("talk", false);
    // Play stays stopped for the 0.2 seconds of the camera's way back; HandBack resumes it on
    // arrival.
    CameraController::Instance->MoveToPlayer(kCameraReturnSeconds, {this, &ShopKeeper::HandBack});
}

void ShopKeeper::HandBack() {
    if (shopBanner) shopBanner->GetObject().SetActive(true);
    if (Town::instance) Town::instance->CheckUpdateAvailable(false);
    OnShopKeeperOpen.Raise(false);
    if (player) player->playerInteract->ExitInteract();
    SetFogShown(false);
    GamePlayManager::Instance->currentState = GameState::Start;
    SetOverlayShown(true);
}

UIShopTutorial* ShopKeeper::GetShopTutorial() const {
    return shopController ? shopController->uiShopTutorial.Get() : nullptr;
}

void ShopKeeper::CheckUpdateAvailable(bool isForceUnavailable) {
    if (!shopBanner) return;
    const bool isGuided = TutorialManager::instance && TutorialManager::instance->shopTutorialActive;
    // The tests run from left to right, so `shop` is read only for a keeper with a shopController.
    // One without it simply has the marker switched off and needs no Shop. The marker also stays
    // off during a shop tutorial, whatever the panel has to offer.
    shopBanner->SetMarker(shopController && !isGuided && !isForceUnavailable && shop->IsOpen() &&
                          shopController->CheckUpdateAvailable());
}

}  // namespace game
