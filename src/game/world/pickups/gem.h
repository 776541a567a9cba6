// A pickup that flies to the gem counter and credits nothing. Nothing in the game drops one.
#pragma once

#include "game/world/pickups/flying_pickup.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class Gem : public FlyingPickup {
public:
    void Describe(Fields& fields) override;

    void Jump(Vec3 origin, Vec3 targetPos);

    Template<Image> uiImage;

private:
    void Arrive() override;
};

}  // namespace game
