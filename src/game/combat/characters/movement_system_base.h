// Walks an AI-driven character over the navigation mesh. The player has none: the joystick moves him.
#pragma once

#include "game/prelude.h"

namespace engine {
class NavAgent;
}

namespace game {

class CharacterBase;

class MovementSystemBase : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void DisableStep() override;

    virtual MovementSystemBase* Init(CharacterBase* character);

    // Does nothing while the agent is disabled or off the mesh.
    void Move(Vec3 destination);
    // One frame's turn about the vertical axis.
    void FaceTarget(Vec3 destination, float rotationModifier = 1);
    // A temporary call replaces the time left of the one before it.
    void SetMovementSpeed(float effect, bool isTemporary = false, float duration = 0);

    Handle<CharacterBase> characterBase;
    Handle<NavAgent> agent;
    float rotationSpeed = 10;
    float movementSpeed = 0;

private:
    SequenceHandle temporaryMovementSpeed_;
};

}  // namespace game
