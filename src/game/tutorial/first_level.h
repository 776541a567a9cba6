// The scripted first level: two rooms joined by a bridge, with captions, arrows on the ground and a joystick lesson.
#pragma once

#include "game/prelude.h"

namespace game {

class MansionRoom;

// A trail of arrows on the ground, hidden until its turn.
class TutorialArrow : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, arrows); }
    void CreationStep() override;
    void FirstFrameStep() override;

    void Initialize();

    std::vector<Handle<Object>> arrows;
};

// The script, on the root of the tutorial's map. Each phase shows the next goal.
class TutorialMansion : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    void BeginTutorial() { Start(Open()); }
    void TutorialPhase1();
    void TutorialPhase2();
    void TutorialPhase3();

    Handle<MansionRoom> firstRoom, secondRoom;
    Handle<Object> portal, bridge;
    Handle<TutorialArrow> firstTutorialArrow, secondTutorialArrow;

private:
    Sequence Open();
    void SetBridge(bool isThere) const;
};

// A picture of the joystick whose knob copies the player's drags. The screen manager has one.
class JoystickTutorial : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, joystickContent); }
    void DisableStep() override { Unsubscribe(); }

    void EnableJoystick();
    void DisableJoystick() { GetObject().SetActive(false); }
    void Subscribe();
    void Unsubscribe();
    void SetJoystick(Vec2 direction, float magnitude);
    void ResetJoystick() { SetJoystick({}, 0); }

    Handle<Object> joystickContent;
};

}  // namespace game
