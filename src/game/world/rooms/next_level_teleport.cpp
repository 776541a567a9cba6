/*
 * Switches between two poses: the one laid out in the scene, which counts as open, and a shrunken
 * one lowered to disappearPos. The room's events drive Open and Close, while the collider decides
 * whether the player can use the gate.
 */
#include "game/world/rooms/next_level_teleport.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/tags.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/singleton.h"
#include "game/world/rooms/mansion_room.h"

namespace game {

REGISTER_COMPONENT(NextLevelTeleport);

namespace {

constexpr float kGateSeconds = 1;
constexpr float kCenterSeconds = 0.5f;
constexpr float kLabelInSeconds = 0.2f, kLabelOutSeconds = 0.1f;

}  // namespace

void NextLevelTeleport::Describe(Fields& fields) {
    BIND_FIELDS(fields, portalCenter, portalGate, disappearPos, canvas, nextLevelText, nextLevelSound, appearenceSound,
                riseEffect_);
}

void NextLevelTeleport::CreationStep() {
    // A component that fails to claim the instance leaves with its members unset, which is why
    // FirstFrameStep tests for this too.
    if (!ClaimInstance(instance, this, Duplicate::RemoveComponent)) return;
    collider_ = GetComponent<Collider>();
    // The open pose must be read before the first close, which overwrites it with zero scales and
    // the lowered position.
    startScale_ = portalCenter->LocalScale();
    startPos_ = portalGate->Position();
    canvasStartScale_ = canvas->LocalScale();
}

void NextLevelTeleport::FirstFrameStep() {
    if (instance != this) return;
    nextLevelText->text = Localize("town_portal_next_level");
    mansionRoom = GetComponentInParents<MansionRoom>();
    mansionRoom->OnAllEnemiesDie.Subscribe(this, &NextLevelTeleport::Open);
    mansionRoom->OnSpawn.Subscribe(this, &NextLevelTeleport::Close);
    // A cleared room with an unclaimed chest still starts closed.
    if (!mansionRoom->isRoomClear() || mansionRoom->isChestActive) CloseWithoutAnimation();
}

void NextLevelTeleport::ContactBegan(Collider& other) {
    if (!other.HasTag(Tag::Player) || !Player::Instance) return;
    if (nextLevelSound) nextLevelSound->PlaySound();
    Player::Instance->NextLevelTeleport();
}

void NextLevelTeleport::Open() {
    // The room raises the event again when the chest is claimed, and the gate opens then.
    if (mansionRoom->isChestActive) return;
    // The gate works at once, before the 1.7 seconds of animation (1 + 0.5 + 0.2) are over.
    collider_->SetEnabled(true);
    if (appearenceSound) appearenceSound->PlaySound();
    if (riseEffect_) riseEffect_.Instantiate(Position());
    // Stops a close still under way, so two timelines do not pull at the same objects.
    motion_.Kill();
    motion_ = tween::Timeline(*this)
                  .Append(tween::Move(*portalGate, startPos_, kGateSeconds))
                  .Append(tween::Scale(*portalCenter, startScale_, kCenterSeconds))
                  .Append(tween::Scale(*canvas, canvasStartScale_, kLabelInSeconds).SetEase(Ease::OutBack));
}

void NextLevelTeleport::Close() {
    // Disabled before the animation, so the player cannot enter a sinking gate.
    collider_->SetEnabled(false);
    motion_.Kill();
    // Opening in reverse order: label, centre, then gate.
    motion_ = tween::Timeline(*this)
                  .Append(tween::Scale(*canvas, 0, kLabelOutSeconds).SetEase(Ease::InBack))
                  .Append(tween::Scale(*portalCenter, 0, kCenterSeconds).SetEase(Ease::InCubic))
                  .Append(tween::Move(*portalGate, disappearPos->Position(), kGateSeconds));
}

void NextLevelTeleport::CloseWithoutAnimation() {
    motion_.Kill();
    collider_->SetEnabled(false);
    canvas->SetLocalScale(0);
    portalCenter->SetLocalScale(0);
    portalGate->SetPosition(disappearPos->Position());
}

}  // namespace game
