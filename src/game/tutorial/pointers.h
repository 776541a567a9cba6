// The three things that point the player somewhere.
#pragma once

#include "game/prelude.h"

namespace game {

// The pulsing hand that sits on a button. Its first child is the picture, with the fingertip on the hand's origin.
class Hand : public Component {
public:
    void CreationStep() override;
    void FrameStep() override;
    void DisableStep() override { tween::Kill(GetObject()); }

    // Null changes nothing.
    void Move(const Component* newTarget);

    Handle<Object> target;

private:
    Vec3 startScale_ = Vec3::One();
};

// The bobbing arrow over a place in the level. Its first child carries the model, and can be lifted.
class WorldTutorialArrow : public Component {
public:
    void CreationStep() override;
};

// A marker on the screen over a target in the world, which becomes an arrow at the edge when the target is out of view.
class TargetPointer : public Component {
public:
    void Describe(Fields& fields) override;
    void FrameStep() override;

    // Nothing is shown while it is hidden.
    Handle<Object> target;
    Handle<Object> arrow, indicator;
};

}  // namespace game
