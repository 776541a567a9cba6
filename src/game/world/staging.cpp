/*
 * Switches the player's controls, immunity and overlay on and off, and places things and effects
 * around him. The player and the overlay are looked up afresh on each call, so nothing here holds
 * on to them between calls.
 */
#include "game/world/staging.h"

#include "engine/particles/particle_system.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/foundation/utilities/vector_utils.h"
#include "game/interface/overlays/ui_characters.h"

namespace game {

void SetJoystickActive(bool isActive) {
    if (Player::Instance) Player::Instance->playerJoystick->SetActive(isActive);
}

void SetPlayerImmune(bool isImmune) {
    if (Player::Instance) Player::Instance->healthSystemBase->isImmune = isImmune;
}

void SetPlayerHeld(bool isHeld) {
    SetPlayerImmune(isHeld);
    SetJoystickActive(!isHeld);
}

void SetOverlayShown(bool isShown) {
    if (UICharacters::instance) UICharacters::instance->GetObject().SetActive(isShown);
}

void FacePlayer(Object& object) {
    if (Player::Instance) object.LookAt(Player::Instance->Position().WithY(object.Position().y));
}

Vec3 SpotAside(Vec3 source, Vec3 playerToGoal, float distance, float degrees) {
    constexpr float kSearchRadius = 5;
    // Normalizing first makes the offset exactly `distance` long, however far away the goal is.
    Vec3 direction = playerToGoal.Normalized();
    // With the player right on the goal there is no direction to turn, so forward stands in.
    // Otherwise the offset would be zero and the search would start at the source itself.
    if (direction == Vec3::Zero()) direction = Vec3::Forward();
    return VectorUtils::GetRandomPosSourceDir(source, Quat::Euler(0, degrees, 0) * direction * distance, kSearchRadius);
}

void LeaveBehind(Object& effect) {
    effect.NeedComponent<ParticleSystem>().Play();
    ParticleSystem::Release(effect);
}

}  // namespace game
