/*
 * Makes its object persistent and connects the button that empties the log.
 */
#include "game/foundation/debug_check_manager.h"

namespace game {

REGISTER_COMPONENT(DebugCheckManager);

void DebugCheckManager::CreationStep() {
    MakePersistent(GetObject());
    clearBtn_->OnClick.Subscribe(this, &DebugCheckManager::ClearButtonClick);
}

}  // namespace game
