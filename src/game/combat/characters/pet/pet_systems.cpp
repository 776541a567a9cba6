/*
 * Moves pets, starts their casts and deals their area damage. The flying system shifts the object
 * itself a little with each call, while the walking one gives the target to its agent and asks it
 * how far is left. Both set the walk animation from the outcome, so the brain has to call Move
 * again each frame to keep it true.
 */
#include "game/combat/characters/pet/pet_systems.h"

#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/pet/pet.h"
#include "game/combat/skills/effect_range.h"
#include "game/combat/skills/skill_base.h"

namespace game {
namespace {
// Squared, so the pet has arrived within about 0.32 units.
constexpr float kArrivedSquared = 0.1f;
constexpr float kWalkStoppingDistance = 2.4f;
// Slightly more than the stopping distance, so that an agent halted at 2.4 counts as arrived.
constexpr float kWalkArrived = 2.5f;
}  // namespace

REGISTER_COMPONENT(PetMovementSystem);
REGISTER_COMPONENT(PetWalkMovementSystem);
REGISTER_COMPONENT(PetSkillSystem);
REGISTER_COMPONENT(PetAttackSystem);
REGISTER_COMPONENT(PetHealthSystem);

void PetMovementSystem::Describe(Fields& fields) {
    BIND_FIELDS(fields, rotationSpeed, normalSpeed);
}

void PetMovementSystem::CreationStep() {
    pet = GetComponent<Pet>();
}

void PetMovementSystem::FaceTarget(Vec3 destination) {
    // Without the height, so the pet turns towards its target but does not tilt up or down.
    FaceTarget(Quat::LookRotation((destination - Position()).Flat(), Rotation()));
}

void PetMovementSystem::FaceTarget(Quat rotation) {
    SetRotation(Slerp(Rotation(), rotation, rotationSpeed * Time::Delta()));
}

void PetMovementSystem::Move(Vec3 target, float speed) {
    const bool isAway = DistanceSquared(Position(), target) >= kArrivedSquared;
    pet->animationSystemBase->SetBool(AnimationKey::Walk, isAway);
    // At 60 frames a second, a `normalSpeed` of 12 and a `speed` of 0.5 give steps of 0.1 units.
    // The last step ends on the target and not past it.
    if (isAway) SetPosition(MoveTowards(Position(), target, normalSpeed * speed * Time::Delta()));
}

void PetWalkMovementSystem::CreationStep() {
    agent = GetComponent<NavAgent>();
    agent->stoppingDistance = kWalkStoppingDistance;
    agent->speed = normalSpeed;
    PetMovementSystem::CreationStep();
}

void PetWalkMovementSystem::Move(Vec3 target, float) {
    if (agent && agent->IsEnabled()) agent->SetDestination(target);
    const bool walks =
        agent && agent->GetPathStatus() != PathStatus::Invalid && agent->RemainingDistance() > kWalkArrived;
    // Move only ever stops the agent; PetWalkAI sets it going again.
    if (agent && !walks) agent->isStopped = true;
    pet->animationSystemBase->SetBool(AnimationKey::Walk, walks);
}

bool PetSkillSystem::BeginAttack(CharacterBase* newTarget) {
    SkillSystemBase::BeginAttack(newTarget);
    characterBase->animationSystemBase->SkillAnimation(AnimationKey::Skill, CurrentSkill().animation);
    return true;
}

void PetAttackSystem::Describe(Fields& fields) {
    HelperAttackSystem::Describe(fields);
    BIND_FIELDS(fields, petParticle);
}

void PetAttackSystem::ApplyDamage() {
    const CharacterList victims = characterBase->effectRange->GetList();
    if (petParticle && !victims.empty()) petParticle->Play();
    // Uses the helper's CalculateDamage, so `attackCount` still divides the damage; the default of
    // 1 leaves it whole.
    Strike{characterBase, Position(), CalculateDamage()}.HitAll(victims);
}

}  // namespace game
