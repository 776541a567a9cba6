// A level's reward chest. It falls into its room when that is cleared and opens the reward page when the player uses
// it; until it is claimed, the room's countdown, teleport and hostage wait.
#pragma once

#include "game/world/interaction.h"

namespace engine {
class NavObstacle;
class ParticleSystem;
}  // namespace engine

namespace game {

class MansionRoom;
class SoundHolder;

class Chest : public Component, public IInteractable {
public:
    // A chest fell in this level; it is put back in place after the bonus trip.
    static inline bool isFalled = false;

    // Of the current level.
    static bool IsRewardsClaimed();
    static void SetIsRewardsClaimed(bool isClaimed);
    static int ChestTutorialCount();
    static void SetChestTutorialCount(int count);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    Object& SceneObject() const override { return GetObject(); }
    void Interact(Player& player) override;
    void Fall();
    // The reward page calls these two, in this order, when it closes.
    void Exit();
    void Open();

    Event<> OnChestOpenEvent;

    Handle<Object> graphObject;
    Handle<Object> disapperPosition;
    Handle<ParticleSystem> fallSmokeParticle;
    Handle<MansionRoom> mansionRoom;
    bool isInteracted = false;

private:
    void SetSolid(bool isSolid);
    void Land();

    Handle<NavObstacle> navMeshObstacle_;
    Handle<Collider> collider_;
    Handle<SoundHolder> landSound_;
    Template<> claimEffect_;
};

}  // namespace game
