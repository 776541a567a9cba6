/*
 * Claims the persistent instance at creation; only the manager that wins the claim touches the
 * screen setting.
 */
#include "game/foundation/game_manager.h"

#include "engine/platform/platform.h"
#include "game/foundation/utilities/singleton.h"

namespace game {

REGISTER_COMPONENT(GameManager);

void GameManager::CreationStep() {
    if (ClaimPersistentInstance(Instance, this, Duplicate::RemoveComponent)) Platform::GetDevice().KeepScreenOn(true);
}

}  // namespace game
