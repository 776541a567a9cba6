/*
 * Keeps a level's chest hidden and passable until its room is cleared, then drops it, lets the
 * player use it once and records the claim. Fall and Land bring it into place, Interact opens the
 * reward page, and Exit and Open finish the visit. The claim is kept in the save per level, while
 * `isFalled` is a static that carries the fallen state over a scene change. The room's
 * OnAllEnemiesDie is used twice: it triggers the fall, and Open raises it again after the claim.
 */
#include "game/world/rooms/chest.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_surface.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_interact.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/concat.h"
#include "game/interface/ui_manager_base.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(Chest);

namespace {

constexpr int kChestsWithArrow = 3;
constexpr float kFallSeconds = 0.3f;
constexpr Vec3 kLandingSquash{0.3f, -0.35f, 0.3f};
constexpr float kSquashSeconds = 0.45f;

// One flag per level, such as IsRewardsClaimed4, so two chests in the same level would share it.
std::string ClaimedKey() {
    return Concat("IsRewardsClaimed", DataManager::CurrentLevel());
}

// Counts of 0, 1 and 2 are guided and 3 is not. The count goes up in Interact, so a chest that
// falls but is not used does not spend a turn.
bool IsGuided() {
    return TutorialManager::instance && Chest::ChestTutorialCount() < kChestsWithArrow;
}

}  // namespace

bool Chest::IsRewardsClaimed() {
    return SavedFlag(ClaimedKey()).Get();
}

void Chest::SetIsRewardsClaimed(bool isClaimed) {
    SavedFlag(ClaimedKey()).Set(isClaimed);
}

int Chest::ChestTutorialCount() {
    return SavedInt("ChestTutorialCount").Get();
}

void Chest::SetChestTutorialCount(int count) {
    SavedInt("ChestTutorialCount").Set(count);
}

void Chest::Describe(Fields& fields) {
    BIND_FIELDS(fields, graphObject, disapperPosition, fallSmokeParticle, landSound_, claimEffect_);
}

void Chest::CreationStep() {
    mansionRoom = GetComponentInParents<MansionRoom>();
    navMeshObstacle_ = GetComponent<NavObstacle>();
    collider_ = GetComponent<Collider>();
    SetSolid(false);
    // A claimed chest does not hold up its room and does not listen for the clearing, so it stays
    // hidden and passable.
    if (IsRewardsClaimed()) return;
    mansionRoom->isChestActive = true;
    mansionRoom->OnAllEnemiesDie.Subscribe(this, &Chest::Fall);
}

void Chest::FirstFrameStep() {
    // A fall is remembered only on the way back from the bonus level and while unclaimed; any
    // other entry resets the flag, so a chest that fell in an earlier level does not appear here
    // already landed.
    isFalled = isFalled && BonusLevelObserver::IsBackBonusLevel && !IsRewardsClaimed();
    graphObject->SetActive(isFalled);
    if (isFalled) {
        // The chest already stands in place, so clearing the room again must not replay the fall.
        mansionRoom->OnAllEnemiesDie.Unsubscribe(this);
        graphObject->SetLocalPosition(Vec3::Zero());
        SetSolid(true);
    } else {
        graphObject->SetPosition(disapperPosition->Position());
    }
}

void Chest::SetSolid(bool isSolid) {
    navMeshObstacle_->SetEnabled(isSolid);
    collider_->SetEnabled(isSolid);
}

void Chest::Fall() {
    if (IsGuided()) {
        TutorialManager::instance->TargetPointerHandSwap(true);
        TutorialManager::instance->worldArrow->SetPosition(Position());
    }
    // Open raises this same event; still subscribed, the chest would fall a second time.
    mansionRoom->OnAllEnemiesDie.Unsubscribe(this);
    isFalled = true;
    graphObject->SetPosition(disapperPosition->Position());
    graphObject->SetActive(true);
    tween::MoveLocal(*graphObject, Vec3::Zero(), kFallSeconds).SetEase(Ease::InQuart).OnComplete(this, &Chest::Land);
}

void Chest::Land() {
    fallSmokeParticle->Play();
    if (landSound_) landSound_->PlaySound();
    tween::PunchScale(*graphObject, kLandingSquash, kSquashSeconds);
    // Solid only from the landing on, so it does not block or get used while in the air.
    SetSolid(true);
}

void Chest::Interact(Player& player) {
    // The flag is not reset, so a second use does nothing.
    if (std::exchange(isInteracted, true)) return;
    if (IsGuided()) {
        TutorialManager::instance->worldArrow->SetActive(false);
        SetChestTutorialCount(ChestTutorialCount() + 1);
    }
    collider_->SetEnabled(false);
    // The collider has just been switched off, so the player's reference to the chest is dropped
    // by hand.
    player.playerInteract->InteractableObject = nullptr;
    // The hold and the hidden overlay last until Exit undoes them.
    SetPlayerHeld(true);
    SetOverlayShown(false);
    if (Animator* lid = graphObject->GetComponent<Animator>()) lid->Play("open");
    UIManagerBase::Instance->SetActiveChestReward(true, this, {});
}

void Chest::Exit() {
    // Must be cleared before Open raises the room's event, or listeners would still find a chest
    // to wait for.
    mansionRoom->isChestActive = false;
    SetPlayerHeld(false);
    SetOverlayShown(true);
    UIManagerBase::Instance->SetActiveChestReward(false, this, {});
}

void Chest::Open() {
    // Saved before the events, so that their listeners already see the chest as claimed.
    SetIsRewardsClaimed(true);
    OnChestOpenEvent.Raise();
    mansionRoom->OnAllEnemiesDie.Raise();
    if (claimEffect_) claimEffect_.Instantiate(Position());
    Destroy(GetObject());
}

}  // namespace game
