// The grave that holds the souls the player carried when he died. Revived, he can walk over it to get them back.
#pragma once

#include "game/world/pickups/flying_pickup.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class DeathSoul : public FlyingPickup {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override { OpenTakeable(0); }

    void OpenTakeable(float value) override;
    // Removes the grave; its souls are lost.
    void Death();

    Handle<ParticleSystem> deathParticle;

private:
    void Arrive() override;
};

}  // namespace game
