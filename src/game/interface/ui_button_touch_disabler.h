// Keeps the joystick from following a finger that has landed on the control of this object.
#pragma once

#include "game/prelude.h"

namespace game {

class UIButtonTouchDisabler : public Component {
public:
    void CreationStep() override;
    void DisableStep() override { SetHeld(false); }

private:
    void SetHeld(bool isHeld);

    bool isHeld_ = false;
};

}  // namespace game
