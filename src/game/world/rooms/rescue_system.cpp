/*
 * Stages a rescue once per level. FirstFrameStep picks one of three states: cage already open,
 * villager imprisoned, or cage hidden. The room's clear event then starts BeginRescueSequence,
 * which takes control from the player and runs Escape. FinishRescue must follow, as it gives back
 * the camera and joystick and saves the result.
 */
#include "game/world/rooms/rescue_system.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/concat.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/next_level_teleport.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(RescueSystem);

namespace {

constexpr Vec3 kOpenDoor{0, -140, 0};
constexpr float kDoorDelay = 0.5f, kDoorSeconds = 1;
constexpr float kPauseOutside = 0.7f;
constexpr float kLazyFollow = 0.1f;
constexpr float kArrivalDistance = 0.05f;
// The player has no control meanwhile, so a walk that gets stuck must end.
constexpr float kLongestWalk = 12;

std::string RescueKey() {
    // Level 4 gives IsNPCRescueDone_4. The room is not part of the key, so cages on one level
    // share the flag.
    return Concat("IsNPCRescueDone_", DataManager::CurrentLevel());
}

}  // namespace

bool RescueSystem::IsRescueDone() {
    return SavedFlag(RescueKey()).Get();
}

void RescueSystem::SetIsRescueDone(bool isDone) {
    SavedFlag(RescueKey()).Set(isDone);
}

void RescueSystem::Describe(Fields& fields) {
    BIND_FIELDS(fields, rescueableNpcs, point1, cageDoor, bubblePos, vanishEffect_);
}

void RescueSystem::CreationStep() {
    navMeshObstacle_ = GetComponent<NavObstacle>();
    mansionRoom = GetComponentInParents<MansionRoom>();
}

void RescueSystem::FirstFrameStep() {
    // The table counts levels from 1, hence the added one: a CurrentLevel of 2 looks for the entry
    // with level 3.
    const auto chosen = std::ranges::find(rescueableNpcs, DataManager::CurrentLevel() + 1, &RescueableNPC::level);
    if (IsRescueDone()) {
        cageDoor->SetLocalRotation(Quat::Euler(kOpenDoor));
        // No villager is created in this case, so npc_ stays empty and FrameStep returns early.
        isRescued = true;
    } else if (chosen != rescueableNpcs.end()) {
        Imprison(chosen->npc);
    } else {
        GetObject().SetActive(false);
    }
}

void RescueSystem::Imprison(const Template<>& npc) {
    npc_ = npc.Instantiate(Position(), Quat());
    npcAgent_ = npc_->GetComponent<NavAgent>();
    npcAnimator_ = npc_->GetComponentInChildren<Animator>();
    speechBubble_ = npc_->GetComponentInChildren<UISpeechBubble>();
    // The agent stays off while he is caged. Escape turns it on once the door has opened.
    npcAgent_->SetEnabled(false);
    npcAnimator_->SetBool("Hostage", true);
    speechBubble_->SetPosition(bubblePos->Position());
    speechBubble_->SetText("boss_npc_speech_1", true);
    mansionRoom->OnAllEnemiesDie.Subscribe(this, &RescueSystem::BeginRescueSequence);
}

void RescueSystem::FrameStep() {
    if (!npc_ || isRescued || !Player::Instance) return;
    FacePlayer(*npc_);
    // Retries a rescue that found no player. The flag is cleared first, and BeginRescueSequence
    // sets it again if needed.
    if (std::exchange(isRescueStartButPlayerDied_, false)) BeginRescueSequence();
}

void RescueSystem::BeginRescueSequence() {
    // With an unclaimed chest the subscription stays, and the event raised at the claim brings the
    // call back.
    if (mansionRoom->isChestActive || isRescued) return;
    if (!Player::Instance) {
        isRescueStartButPlayerDied_ = true;
        return;
    }
    mansionRoom->OnAllEnemiesDie.Unsubscribe(this);
    // Also stops FrameStep from turning him towards the player while he walks.
    isRescued = true;
    Player::Instance->playerJoystick->SetActive(false);
    // The cage must not block his path out. FinishRescue turns the obstacle on again.
    navMeshObstacle_->SetEnabled(false);
    Start(Escape());
}

Sequence RescueSystem::Escape() {
    co_await Seconds(kDoorDelay);
    tween::RotateLocal(*cageDoor, kOpenDoor, kDoorSeconds).SetEase(Ease::OutBack);
    if (SoundHolder* creak = GetComponent<SoundHolder>()) creak->PlaySound();
    CameraController::Instance->followSpeed = kLazyFollow;
    CameraController::Instance->SetTarget(npc_);
    speechBubble_->SetText("boss_npc_speech_2", false);
    // Waits out the door's swing, so he sets off 1.5 seconds after the start (0.5 + 1).
    co_await Seconds(kDoorSeconds);

    npcAgent_->SetEnabled(true);
    npcAnimator_->SetBool("Hostage", false);
    co_await WalkTo(point1->Position());
    co_await Seconds(kPauseOutside);
    speechBubble_->SetText("boss_npc_speech_3", false);
    // Without a teleport he vanishes at his first stop.
    if (NextLevelTeleport::instance) co_await WalkTo(NextLevelTeleport::instance->Position());
    FinishRescue();
}

Sequence RescueSystem::WalkTo(Vec3 goal) {
    // If no destination can be set the walk is skipped, and the sequence still goes on to give
    // control back.
    if (!npcAgent_->SetDestination(goal)) co_return;
    npcAnimator_->SetBool("Walk", true);
    // The limit is per walk, so the two together take at most about 24 seconds.
    const float deadline = Time::Now() + kLongestWalk;
    while (npcAgent_->RemainingDistance() > kArrivalDistance && Time::Now() < deadline) co_await NextFrame();
    npcAnimator_->SetBool("Walk", false);
}

void RescueSystem::FinishRescue() {
    // Restored even when there is no player, or the camera would keep its slow 0.1.
    CameraController::Instance->followSpeed = 1;
    if (Player* player = Player::Instance) {
        CameraController::Instance->SetTarget(&player->GetObject());
        player->playerJoystick->SetActive(true);
    }
    navMeshObstacle_->SetEnabled(true);
    if (vanishEffect_) vanishEffect_.Instantiate(npc_->Position());
    Destroy(npc_.Get());
    // Saved only here, so a rescue cut short is not recorded as done.
    SetIsRescueDone(true);
    // Disabling stops the sequences, so this stays the last step, with nothing left in Escape to
    // run.
    SetEnabled(false);
}

}  // namespace game
