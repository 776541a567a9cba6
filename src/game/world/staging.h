// What keepers, chests and other things in the world do to the player and around him. Each does nothing when there is
// no player, or no overlay.
#pragma once

#include "game/prelude.h"

namespace game {

void SetJoystickActive(bool isActive);
void SetPlayerImmune(bool isImmune);
// Held, he takes no input and no damage.
void SetPlayerHeld(bool isHeld);
// The layer of health bars and damage numbers.
void SetOverlayShown(bool isShown);
// Turns an object toward him without tilting it.
void FacePlayer(Object& object);
// A walkable spot some `distance` from `source`: toward `goal` as he sees it, but turned aside by `degrees`.
Vec3 SpotAside(Vec3 source, Vec3 playerToGoal, float distance, float degrees);
// Plays an effect where it is and lets it outlive the object that carried it.
void LeaveBehind(Object& effect);

}  // namespace game
