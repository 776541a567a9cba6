// What coins, gems, keys, boost pickups and the grave share: the jump out of whatever dropped them, and the flight into
// the player.
#pragma once

#include "game/world/interaction.h"

namespace game {

class FlyingPickup : public Component, public IMagnetable {
public:
    void Describe(Fields& fields) override;
    void DisableStep() override { StopSequences(); }

    void Magnet(Player& player) override;
    void OpenTakeable(float value) override { isTakeable = true; }

    bool isTakeable = false;
    // Seconds of flight, and the share of the way done over the share of that time.
    float magnetDuration = 0.5f;
    Curve magnet;

protected:
    // A high arc to `targetPos` and a small hop beyond it.
    void JumpOut(Vec3 origin, Vec3 targetPos, Callback onLanded);
    // Makes it takeable, and sends it to the player if there is one.
    void FlyAtOnce();
    // Makes it takeable again, at its full size, where its flight ended.
    void Settle();
    // The pickup sound and a light pulse.
    void PlayPickupFeedback();

    virtual Sequence Fly(Handle<Player> player);
    virtual void Arrive() = 0;
    // The player vanished during the flight.
    virtual void LosePlayer() {}
};

}  // namespace game
