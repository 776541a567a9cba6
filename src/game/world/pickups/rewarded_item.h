// The pickup that a cleared room may drop: it grants one free use of a timed boost.
#pragma once

#include "game/world/pickups/flying_pickup.h"

namespace game {

enum class RewardType;

class RewardedItem : public FlyingPickup {
public:
    void Describe(Fields& fields) override;

    // With `isForceMagnet` it does not wait for the player to come near.
    void Jump(Vec3 origin, Vec3 targetPos, bool isForceMagnet);

    RewardType type{};

private:
    void Arrive() override;
    void LosePlayer() override { Settle(); }
};

}  // namespace game
