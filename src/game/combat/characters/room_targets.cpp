/*
 * Answers questions about a room's enemies without keeping any state; the choice is made in a
 * single pass over the room's characters.
 */
#include "game/combat/characters/room_targets.h"

#include "game/combat/enemies/enemy_base.h"
#include "game/world/rooms/mansion_room.h"

namespace game {

bool HasRoomEnemy(const MansionRoom* room) {
    return room && !room->isRoomClear();
}

CharacterBase* PickRoomEnemy(const MansionRoom* room, Vec3 from, Preference preference, float within) {
    if (!room) return nullptr;
    CharacterBase* best = nullptr;
    float bestDistance = 0;
    for (EnemyBase* enemy : room->characters) {
        if (!enemy || !enemy->isOnCam) continue;
        const float distance = DistanceSquared(from, enemy->Position());
        const bool isBetter = preference == Preference::Nearest ? distance < bestDistance : distance > bestDistance;
        // The first candidate is taken whatever its distance, since bestDistance means nothing
        // until then. Distances are squared: a limit of 25 reaches 5 units, the edge included.
        if (distance <= within && (!best || isBetter)) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

bool IsFightingIn(const CharacterBase* enemy, const MansionRoom* room) {
    // The cast gives null for a null pointer as well as for a character who is no EnemyBase, so
    // the checks after it can use `enemy`.
    const auto* asEnemy = dynamic_cast<const EnemyBase*>(enemy);
    return asEnemy && asEnemy->isActive && enemy->IsAlive() && enemy->currentMansionRoom == room;
}

}  // namespace game
