/*
 * Runs a pickup's way from the drop to the player. JumpOut throws it and calls back on landing,
 * where a subclass makes it takeable; Magnet then starts Fly, which ends in the subclass's Arrive,
 * or in LosePlayer if the player is gone.
 */
#include "game/world/pickups/flying_pickup.h"

#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_interact.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/haptic_manager.h"

namespace game {

namespace {

constexpr float kJumpHeight = 15, kJumpSeconds = 0.8f;
constexpr float kHopHeight = 4, kHopSeconds = 0.25f;
// The flight ends this long before its curve does, and shrinks the pickup after this share of its time.
constexpr float kEarlyArrival = 0.025f;
constexpr float kFullSizeShare = 0.6f;

}  // namespace

void FlyingPickup::Describe(Fields& fields) {
    BIND_FIELDS(fields, isTakeable, magnetDuration, magnet);
}

void FlyingPickup::Magnet(Player& player) {
    // Clearing the flag as it is read lets one call through, so a second call during the flight
    // cannot start another.
    if (!std::exchange(isTakeable, false)) return;
    // A jump still running would fight the flight over the position.
    tween::Kill(GetObject());
    Start(Fly(&player));
}

void FlyingPickup::JumpOut(Vec3 origin, Vec3 targetPos, Callback onLanded) {
    SetPosition(origin);
    // The hop ends one unit past the target: from (0, 0, 0) to (3, 0, 4) the pickup comes to rest
    // at (3.6, 0, 4.8).
    const Vec3 beyond = targetPos + (targetPos - origin).Normalized();
    tween::Timeline(GetObject())
        .Append(tween::Jump(GetObject(), targetPos, kJumpHeight, 1, kJumpSeconds))
        .Append(tween::Jump(GetObject(), beyond, kHopHeight, 1, kHopSeconds))
        .OnComplete(std::move(onLanded));
}

void FlyingPickup::FlyAtOnce() {
    isTakeable = true;
    if (Player::Instance) Magnet(*Player::Instance);
}

void FlyingPickup::Settle() {
    GetObject().SetLocalScale(1);
    isTakeable = true;
}

void FlyingPickup::PlayPickupFeedback() {
    if (SoundHolder* sound = GetComponent<SoundHolder>()) sound->PlaySound();
    HapticManager::GenerateHapticWithInterval(HapticType::LightImpact);
}

Sequence FlyingPickup::Fly(Handle<Player> player) {
    const Vec3 start = Position();
    const float fullSizeSeconds = kFullSizeShare * magnetDuration;
    float shrunkFor = 0;
    for (float time = 0; time < magnetDuration - kEarlyArrival;) {
        if (!player) co_return LosePlayer();
        time += Time::Delta();
        // The start is fixed but the end is read anew each frame, so the pickup follows a moving
        // player.
        SetPosition(Lerp(start, player->playerInventory->Position(), magnet.Evaluate(time / magnetDuration)));
        if (time > fullSizeSeconds) {
            // With the default 0.5 seconds, shrinking starts after 0.3 and the flight ends near
            // 0.475, so the scale gets down to a little over 0.4, not to zero. Code that keeps the
            // pickup must restore its scale.
            GetObject().SetLocalScale(1 - Clamp01(shrunkFor / fullSizeSeconds));
            shrunkFor += Time::Delta();
        }
        co_await NextFrame();
    }
    Arrive();
}

}  // namespace game
