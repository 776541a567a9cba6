/*
 * Sends a navigation agent to destinations, turns the character and scales the agent's speed. Init
 * must run before Move, which needs the character for its walk animation. The agent's own turning
 * is set to zero there, which leaves the turning to FaceTarget.
 */
#include "game/combat/characters/movement_system_base.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/character_base.h"

namespace game {

REGISTER_COMPONENT(MovementSystemBase);

void MovementSystemBase::Describe(Fields& fields) {
    BIND_FIELDS(fields, rotationSpeed, movementSpeed);
}

void MovementSystemBase::CreationStep() {
    agent = GetComponent<NavAgent>();
}

void MovementSystemBase::DisableStep() {
    StopSequences();
    // A stopped timer can no longer restore the speed, so it is restored here.
    SetMovementSpeed(1);
}

MovementSystemBase* MovementSystemBase::Init(CharacterBase* character) {
    characterBase = character;
    agent = GetComponent<NavAgent>();
    // An `attackRange` of 9 gives a stopping distance of 3.
    agent->stoppingDistance = std::sqrt(character->attackSystemBase->attackRange);
    agent->speed = movementSpeed;
    agent->angularSpeed = 0;
    return this;
}

void MovementSystemBase::Move(Vec3 destination) {
    if (!agent->IsEnabled() || !agent->SetDestination(destination)) return;
    if (agent->GetPathStatus() != PathStatus::Invalid)
        characterBase->animationSystemBase->SetBool(AnimationKey::Walk, true);
}

void MovementSystemBase::FaceTarget(Vec3 destination, float rotationModifier) {
    const Quat wanted = Quat::LookRotation((destination - Position()).Flat(), Rotation());
    // At 60 frames a second and a speed of 10, each frame covers about a sixth of the turn that is
    // left.
    SetRotation(Slerp(Rotation(), wanted, rotationSpeed * Time::Delta() * rotationModifier));
}

void MovementSystemBase::SetMovementSpeed(float effect, bool isTemporary, float duration) {
    agent->speed = movementSpeed * effect;
    if (!isTemporary) return;
    // Otherwise the older timer would cut the new effect short.
    temporaryMovementSpeed_.Stop();
    temporaryMovementSpeed_ = After(duration, [this] { SetMovementSpeed(1); });
}

}  // namespace game
