// The systems that a pet is made of.
#pragma once

#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/helper/helper_systems.h"

namespace game {

class Pet;

// Flies straight, over everything.
class PetMovementSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    virtual void FaceTarget(Vec3 destination);
    virtual void FaceTarget(Quat rotation);
    // `speed` is a share of `normalSpeed`.
    virtual void Move(Vec3 target, float speed);

    float rotationSpeed = 8;
    float normalSpeed = 12;
    Handle<Pet> pet;
};

// Walks on the navigation mesh, always at its normal speed.
class PetWalkMovementSystem : public PetMovementSystem {
public:
    void CreationStep() override;
    void Move(Vec3 target, float speed) override;

    Handle<NavAgent> agent;
};

class PetSkillSystem : public SkillSystemBase {
public:
    bool BeginAttack(CharacterBase* newTarget) override;
    float CalculateDamage() override { return PercentageDamage(); }
};

// Hits its whole reach in one frame.
class PetAttackSystem : public HelperAttackSystem {
public:
    void Describe(Fields& fields) override;
    void ApplyDamage() override;

    Handle<ParticleSystem> petParticle;
};

class PetHealthSystem : public HealthSystemBase {
public:
    void Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) override {}
    // Raises no death record.
    void Death(CharacterBase* origin, float damage, SkillScriptable* skill) override { Destroy(GetObject()); }
};

}  // namespace game
