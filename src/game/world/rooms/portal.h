// The way out of the tutorial's map: it draws the player onto its platform and leads to the island map.
#pragma once

#include "game/world/interaction.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class Portal : public Component, public IInteractable {
public:
    void Describe(Fields& fields) override;

    Object& SceneObject() const override { return GetObject(); }
    void Interact(Player& player) override;

    Handle<Object> teleportPos;
    Handle<ParticleSystem> teleportParticle;

private:
    Sequence Depart();

    // The way out is taken once: a second use would end the level twice.
    bool isUsed_ = false;
};

}  // namespace game
