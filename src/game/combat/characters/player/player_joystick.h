// The floating joystick: where the finger goes down is the stick's origin, and a finger that drifts beyond the radius
// drags the origin along. Off until the level starts.
#pragma once

#include "game/prelude.h"

namespace game {

class Player;
struct TouchInput;

class PlayerJoystick : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    PlayerJoystick* Init(Player* owner);
    // Freezing also forgets the touch in progress.
    void SetActive(bool takesInput);
    Vec2 CalculateDirection() const { return currentTouchPos - firstTouchPos; }
    // `radius` in window pixels.
    float ScreenRadius() const;

    // A unit direction on the screen (y up), and the deflection in 0..1.
    Event<Vec2, float> OnTouchMoved;
    // Raised even while frozen, so that a walk always ends.
    Event<> OnTouchEnded;

    bool isActive = false;
    bool isTouchBegan = false;
    // The origin and the finger, in window pixels.
    Vec2 firstTouchPos, currentTouchPos;
    Handle<Player> player;
    // Full deflection, in pixels of a screen 1080 wide.
    float radius = 100;
    bool isForceStop = false;
    // The last deflection; 1 once the finger is lifted.
    float currentMagnitude = 0;

private:
    void TouchBegan(const TouchInput& touch);
    void TouchMoved(const TouchInput& touch);
    void TouchEnded();
};

}  // namespace game
