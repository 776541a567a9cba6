// The root of an arena's map: where the two fighters start.
#pragma once

#include "game/prelude.h"

namespace game {

class PVPArena : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Object> enemyPos, playerPos;
};

}  // namespace game
