/*
 * Subscribes at creation, and needs a Button on its own object beside the bound target.
 */
#include "game/foundation/hide_on_tap.h"

#include "engine/ui/button.h"

namespace game {

REGISTER_COMPONENT(HideOnTap);

void HideOnTap::CreationStep() {
    Handle(GetComponent<Button>())->OnClick.Subscribe(this, [this] { target_->SetActive(false); });
}

}  // namespace game
