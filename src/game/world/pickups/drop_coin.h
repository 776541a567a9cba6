// Gold coins. A dropped coin counts in the banker's level-end pool from the start, so its gold is never lost; picking
// it up only pays it sooner. Coins belong to the scene's pool and go back there.
#pragma once

#include "game/world/pickups/flying_pickup.h"

namespace engine {
class Image;
class Trail;
}  // namespace engine

namespace game {

class Coin : public FlyingPickup {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;

    // The model, which spins about its own x axis.
    Handle<Object> gold;
    // Degrees a second.
    float rotationSpeed = 360;
    int rotateDirection = 1;
};

class DropCoin : public Coin {
public:
    // Takes a coin from the pool, not yet takeable, and enters its value in the level-end pool. Null when none is left.
    static DropCoin* Drop(Vec3 position, float value);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void EnableStep() override;

    void OpenTakeable(float newValue) override;
    void Jump(Vec3 origin, Vec3 targetPos, float newValue);

    float takeableDelay = 0.1f;
    Template<Image> uiImage;
    float value = 100;
    // Seconds between the magnet's call and the flight.
    float delay = 0;

private:
    Sequence Fly(Handle<Player> player) override;
    void Arrive() override;

    Handle<Trail> trailRenderer_;
};

}  // namespace game
