/*
 * Decides at creation whether the door is already open or must wait for the room's clear event.
 * Sink animates the way down and ends in Open, which deactivates the object.
 */
#include "game/world/rooms/room_door.h"

#include "engine/particles/particle_system.h"
#include "engine/render/model.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(RoomDoor);

namespace {

constexpr float kDepth = 5;
constexpr float kSinkSeconds = 0.85f;
constexpr Vec3 kRumble{0.3f, 0, 0.15f};
constexpr int kRumblesPerSecond = 30;

}  // namespace

void RoomDoor::CreationStep() {
    mansionRoom = GetComponentInParents<MansionRoom>();
    particleSystem = GetComponentInChildren<ParticleSystem>();
    const bool wasOpen = mansionRoom->isRoomClear() || BonusLevelObserver::WereDoorsOpen(*mansionRoom);
    // The saved flag counts only after a bonus level. On a normal start it may be stale, as the
    // room resets it later, in FirstFrameStep.
    if (BonusLevelObserver::IsBackBonusLevel && wasOpen) {
        SetPosition(Position() + Vec3::Down() * kDepth);
        Open();
    } else {
        mansionRoom->OnAllEnemiesDie.Subscribe(this, &RoomDoor::Sink);
    }
}

void RoomDoor::Open() {
    isOpen = true;
    GetObject().SetActive(false);
}

void RoomDoor::Sink() {
    // Later clears raise the event again, and the door must not sink twice.
    if (std::exchange(isOpen, true)) return;
    // Detached because Open will deactivate the door along with its children.
    if (particleSystem) LeaveBehind(particleSystem->GetObject());
    if (SoundHolder* sound = GetComponent<SoundHolder>()) sound->PlaySound();
    if (Model* model = GetComponentInChildren<Model>()) {
        // Shakes the model, not the door itself, whose position the sinking tween is moving.
        tween::ShakePosition(model->GetObject(), kRumble, kSinkSeconds, kRumblesPerSecond);
    }
    tween::MoveY(GetObject(), Position().y - kDepth, kSinkSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete(this, &RoomDoor::Open);
}

}  // namespace game
