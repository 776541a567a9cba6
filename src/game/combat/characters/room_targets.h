// How the player's companions choose among the enemies of a room.
#pragma once

#include "game/prelude.h"

namespace game {

class CharacterBase;
class MansionRoom;

enum class Preference { Nearest, Farthest };

// The room exists and is not clear.
bool HasRoomEnemy(const MansionRoom* room);

// Of the room's enemies on the screen and within a squared distance of `from`, the nearest or farthest; of equals, the
// first. Null when there is none, or no room.
CharacterBase* PickRoomEnemy(const MansionRoom* room, Vec3 from, Preference preference, float within = INFINITY);

// The enemy exists, is shown and alive, and is in that room.
bool IsFightingIn(const CharacterBase* enemy, const MansionRoom* room);

}  // namespace game
