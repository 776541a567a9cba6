// Throws a room's gold prize around itself as a spray of coins. No shipped map starts one.
#pragma once

#include "game/prelude.h"

namespace game {

class MansionRoom;

class MansionGoldSpawner : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, radius); }

    MansionGoldSpawner& Init(MansionRoom& room);
    void BeginSpawn() { Start(Spray(Position())); }

    Handle<MansionRoom> mansionRoom;
    float radius = 5;

private:
    Sequence Spray(Vec3 origin);
};

}  // namespace game
