// The wandering vendor, who turns up in a cleared room, serves once and vanishes.
#pragma once

#include "game/world/town/shop_keeper.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class MansionRoom;
class UISpeechBubble;

class Vendor : public ShopKeeper {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void Interact(Player& visitor) override;
    // Ends the visit, or sends away a vendor who is not serving. Only the first call counts.
    void Exit() override;
    // Vanishes in a puff.
    void Destroy();

    Handle<UISpeechBubble> speechBubble;
    // The room after whose clear he came.
    Handle<MansionRoom> mansionRoom;
    Handle<ParticleSystem> spawnParticle;
    bool isOpen = false;
    bool isInteractable = true;

private:
    // What turns toward the player; the cart and the visit's posing points stay put.
    Handle<Object> body_;
    bool isLeaving_ = false;
};

}  // namespace game
