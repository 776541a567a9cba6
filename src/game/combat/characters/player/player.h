// The hero of a level. He wires his systems together, shows the enemies that are near him, and runs the two ends of a
// run: the teleport and his death. The scene makes the first one; a revive makes a new one.
#pragma once

#include "game/combat/characters/character_base.h"

namespace game {

class HelperBase;
class Pet;
class PlayerAgent;
class PlayerHealthSystem;
class PlayerInteract;
class PlayerInventory;
class PlayerItems;
class PlayerJoystick;
class PlayerSkillSystem;
class SoundHolder;

class Player : public CharacterBase {
public:
    // After the touch tracker, before the enemies and the camera.
    static constexpr int kStepOrder = -10;
    static inline Handle<Player> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void LateStep() override;
    void ContactStays(Collider& other) override { TrackRoom(other); }

    bool IsOnPlayerSide() const override { return true; }
    virtual void OnDeath(const DeathData& deathData);

    void SetSpawnPoint();
    // Completes the level; only the first call counts.
    void NextLevelTeleport();
    // Back to the start in town, behind a fade.
    void HomeBackTeleport();

    Event<> OnHelperHiredEvent;
    Event<> OnHelperDeadEvent;

    Handle<PlayerAgent> playerAgent;
    Handle<PlayerJoystick> playerJoystick;
    Handle<PlayerInventory> playerInventory;
    Handle<PlayerInteract> playerInteract;
    Handle<PlayerSkillSystem> playerSkillSystem;
    Handle<PlayerItems> playerItems;
    Handle<PlayerHealthSystem> playerHealthSystem;
    std::vector<Handle<Object>> graphics;
    // The marker on the ground under him.
    Handle<Object> indicator;
    // The spot beside him that a helper follows, and its squared distance from him.
    Handle<Object> helperPos;
    float helperFollowMagnitude = 0;
    Handle<HelperBase> helperBase;
    Handle<Pet> pet;
    bool isHealthBarActive = false;
    // The squared distance below which enemies are shown.
    float minEnemyAppearSize = 4000;
    Handle<SoundHolder> deathSound;
    Handle<Object> boostParticle;

private:
    Sequence CompleteLevel();
    void Vanish();
    void ArriveHome();
    void BringHelperAlong();

    bool isLeaving_ = false;
};

}  // namespace game
