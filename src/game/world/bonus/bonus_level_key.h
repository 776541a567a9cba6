// A key to the bonus dungeon. It jumps out of a room's last enemy and flies to the player by itself.
#pragma once

#include "game/world/pickups/flying_pickup.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class MansionRoom;

class BonusLevelKey : public FlyingPickup {
public:
    void Describe(Fields& fields) override;

    void Jump(Vec3 origin, Vec3 targetPos);

    Template<Image> uiImage;
    // The room that dropped it.
    Handle<MansionRoom> currentRoom;

private:
    void Arrive() override;
    void LosePlayer() override { Settle(); }
};

}  // namespace game
