// A pet's brain. The flying one hovers about the player and casts from there; the walking one runs up to its target.
#pragma once

#include "game/prelude.h"

namespace engine {
class NavAgent;
}

namespace game {

class CharacterBase;
class MansionRoom;
class Pet;

enum class PetState { follow, attack, shop, escape };

class PetAI : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;
    void PhysicsStep() override;

    virtual void Initialize();
    // Takes the pause between casts from the saved speed level.
    virtual void UpdateDelay();
    // The zero vector stands for a place near the player.
    virtual void Warp(Vec3 targetPos);
    virtual void SetPosition(Vec3 pos);

    PetState currentState = PetState::follow;
    Handle<Pet> pet;
    // Seconds between new hover offsets, and between casts.
    float randomPosDelay = 3;
    float attackDelay = 0;
    Handle<CharacterBase> target;
    // Where it rests while the player is at a station.
    Handle<Object> shopTarget;

protected:
    virtual void Attack();
    virtual void Follow();
    virtual void Nest();
    virtual void Escape() { PetAI::Nest(); }
    // An offset from the player.
    virtual Vec3 GetRandomPos() const;
    // The on-screen enemy of the room that is nearest to the player.
    virtual CharacterBase* GetRandomEnemy(MansionRoom* room) const;

private:
    float lastRandomPosTime_ = 0;
    Vec3 randomPos_;
    float lastAttack_ = 0;
    bool isCollide_ = false;
};

class PetWalkAI : public PetAI {
public:
    void FrameStep() override;
    void PhysicsStep() override {}

    void SetPosition(Vec3 pos) override;

protected:
    void Attack() override;
    void Follow() override;
    void Nest() override;
    Vec3 GetRandomPos() const override;

private:
    NavAgent& Agent() const;
};

}  // namespace game
