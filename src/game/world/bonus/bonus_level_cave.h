// The way into the bonus dungeon. Three keys open it near the player; it goes away when its room comes back to life.
#pragma once

#include "game/world/interaction.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class MansionRoom;

class BonusLevelCave : public Component, public IInteractable {
public:
    static bool IsBonusLevelCaveTutorialDone();
    static void SetIsBonusLevelCaveTutorialDone(bool isDone);
    // The keys handed to a cave that has been neither taken nor gone away with its room. The cave itself lives only in
    // its scene, so the next level gives them back.
    static float KeysInCave();
    static void SetKeysInCave(float keys);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    Object& SceneObject() const override { return GetObject(); }
    void Interact(Player& player) override;
    // Shrinks away.
    void Destroy();

    Handle<MansionRoom> currentRoom;
    Handle<ParticleSystem> spawnParticle;
    // The model.
    Handle<Object> cave;
    bool isDestroyed = false;
};

}  // namespace game
