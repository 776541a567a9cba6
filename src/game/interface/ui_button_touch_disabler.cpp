/*
 * Turns the shared TouchManager off while a pointer is down on this object's Control, and on again
 * at release or when the component is disabled.
 */
#include "game/interface/ui_button_touch_disabler.h"

#include "engine/ui/control.h"
#include "game/foundation/touch_manager.h"

namespace game {

void UIButtonTouchDisabler::CreationStep() {
    const Handle<Control> control = GetComponent<Control>();
    control->OnPointerDown.Subscribe(this, [this] { SetHeld(true); });
    control->OnPointerUp.Subscribe(this, [this] { SetHeld(false); });
}

void UIButtonTouchDisabler::SetHeld(bool isHeld) {
    // Disabling an unpressed control must leave isActive as it is.
    if (isHeld == isHeld_) return;
    isHeld_ = isHeld;
    if (TouchManager::Instance) TouchManager::Instance->isActive = !isHeld;
}

REGISTER_COMPONENT(UIButtonTouchDisabler);

}  // namespace game
