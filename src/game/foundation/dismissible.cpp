/*
 * Subscribes once, at creation, to the button that hides this object.
 */
#include "game/foundation/dismissible.h"

namespace game {

REGISTER_COMPONENT(Dismissible);

void Dismissible::CreationStep() {
    button_->OnClick.Subscribe(this, [this] { GetObject().SetActive(false); });
}

}  // namespace game
