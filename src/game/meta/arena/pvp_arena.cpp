/*
 * Binds the arena's two position fields, enemyPos and playerPos.
 */
#include "game/meta/arena/pvp_arena.h"

namespace game {

REGISTER_COMPONENT(PVPArena);

void PVPArena::Describe(Fields& fields) {
    BIND_FIELDS(fields, enemyPos, playerPos);
}

}  // namespace game
