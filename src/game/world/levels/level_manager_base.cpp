/*
 * Claims the scene's builder slot on creation and goes on to place the map only if the claim
 * succeeds, while a static lookup gives callers the running level type.
 */
#include "game/world/levels/level_manager_base.h"

#include "game/combat/enemies/enemy_type.h"
#include "game/foundation/utilities/singleton.h"

namespace game {

LevelType LevelManagerBase::levelTypePul() {
    if (Instance) return Instance->currentLevelType;
    LogInfo("不存在LevelManagerBase");
    return LevelType::Nul;
}

void LevelManagerBase::CreationStep() {
    if (!ClaimInstance(Instance, this, Duplicate::RemoveComponent)) return;
    BeginInstantiateLevel();
}

EnemyType LevelManagerBase::GetLevelBoss() const {
    return EnemyType::redsoldier;
}

}  // namespace game
