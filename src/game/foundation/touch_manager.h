// Follows the first finger on the screen, once a frame and before anything that listens to it.
#pragma once

#include "game/prelude.h"

namespace game {

struct TouchInput {
    enum class TouchPhase { Started, Moved, Ended, NotActive };

    Vec2 FirstWorldPosition, WorldPosition;
    Vec2 FirstScreenPosition, ScreenPosition;
    Vec2 DeltaScreenPosition, DeltaWorldPosition;
    TouchPhase Phase = TouchPhase::NotActive;
};

class TouchManager : public Component {
public:
    static constexpr int kStepOrder = -100;
    static inline Handle<TouchManager> Instance;

    void CreationStep() override;
    void FrameStep() override;
    void ApplyTouchForCurrentPlatform();

    // A resting finger counts as moved, by nothing.
    Event<const TouchInput&> onTouchBegan, onTouchMoved, onTouchEnded;
    Event<> OnTouch;
    // Off while a finger holds a button that must not move the player.
    bool isActive = true;

private:
    TouchInput touch_;
};

}  // namespace game
