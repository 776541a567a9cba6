/*
 * Makes a glow on its own object at the first frame, then lets the manager's ready flag switch
 * both the button and the sweep.
 */
#include "game/interface/rewards/reward_button_controller.h"

#include "engine/ui/widgets.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/ui_glow_effect.h"
#include "game/interface/ui_manager_base.h"

namespace game {

void RewardButtonController::FirstFrameStep() {
    // Must come first, as the sweep is built on the glow that this sets.
    CalculateGlowPos();
    glowSequence_ = SweepGlow(*glow_);
}

void RewardButtonController::CalculateGlowPos() {
    glow_ = &AddGlow(GetObject(), UIManagerBase::Instance->RewardButtonGlowImagePrefab);
}

void RewardButtonController::FrameStep() {
    NeedComponent<Button>().interactable = RewardedManager::isRewardedReady;
    SetSweeping(glowSequence_, RewardedManager::isRewardedReady);
}

REGISTER_COMPONENT(RewardButtonController);

}  // namespace game
