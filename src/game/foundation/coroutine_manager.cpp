/*
 * Claims the shared instance on creation and asks for a duplicate component to be removed.
 */
#include "game/foundation/coroutine_manager.h"

#include "game/foundation/utilities/singleton.h"

namespace game {

REGISTER_COMPONENT(CoroutineManager);

void CoroutineManager::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

}  // namespace game
