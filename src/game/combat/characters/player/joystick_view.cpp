/*
 * Shows a base and a knob on the screen while the player's joystick is held, moving both every
 * frame to the touch positions that the stick reports.
 */
#include "engine/ui/widgets.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_joystick.h"

namespace game {

// Draws the player's joystick under the finger that holds it.
class JoystickView : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, base_, knob_); }

    void LateStep() override {
        const PlayerJoystick* stick = Player::Instance ? Player::Instance->playerJoystick.Get() : nullptr;
        // A time scale of 0 counts as released, so a finger still down during a pause shows
        // nothing.
        const bool isHeld = stick && stick->isActive && stick->isTouchBegan && Time::Scale() > 0;
        base_->SetActive(isHeld);
        if (!isHeld) return;
        SetScreenPosition(*base_, stick->firstTouchPos);
        SetScreenPosition(*knob_, stick->currentTouchPos);
    }

private:
    Handle<Object> base_, knob_;
};

REGISTER_COMPONENT(JoystickView);

}  // namespace game
