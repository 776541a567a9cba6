/*
 * Brings the recorded helper back on the first frame, or asks the keeper manager to make a new
 * one. The record is static, so it outlives any one manager: InstantiateHelper writes it, and
 * FirstFrameStep and CheckHelper read it. New offers are made on normal levels only.
 */
#include "game/combat/characters/helper/helper_manager.h"

#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/town/helper_keeper.h"

namespace game {
namespace {

void OfferKeeper() {
    if (LevelManagerBase::levelTypePul() == LevelType::Normal && HelperKeeperManager::instance) {
        HelperKeeperManager::instance->CreateHelper();
    }
}

}  // namespace

REGISTER_COMPONENT(HelperManager);

void HelperManager::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

void HelperManager::FirstFrameStep() {
    if (isHelperActive && helperBase && Player::Instance) {
        CheckHelper();
    } else {
        OfferKeeper();
    }
}

void HelperManager::CheckHelper() {
    if (DataManager::CurrentLevel() == helperLevel) {
        InstantiateHelper(helperBase, Player::Instance->helperPos->Position(), {});
    } else {
        OfferKeeper();
    }
}

void HelperManager::InstantiateHelper(const Template<HelperBase>& selectedHelper, Vec3 targetPos, Quat targetRot) {
    selectedHelper.Instantiate(targetPos, targetRot);
    // A bonus level still gets its helper, but the hire made before it stays on record.
    if (LevelManagerBase::levelTypePul() == LevelType::Bonus) return;
    helperLevel = DataManager::CurrentLevel();
    // When CheckHelper calls, `selectedHelper` is `helperBase` itself, and the record keeps its
    // value.
    helperBase = selectedHelper;
    isHelperActive = true;
}

}  // namespace game
