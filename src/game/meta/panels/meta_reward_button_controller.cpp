#include "game/meta/panels/meta_reward_button_controller.h"

#include "engine/ui/button.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/ui_glow_effect.h"

namespace game {

REGISTER_COMPONENT(MetaAdController);
REGISTER_COMPONENT(MetaRewardButtonController);

void MetaAdController::Describe(Fields& fields) {
    BIND_FIELDS(fields, isRewardedReady);
}

void MetaAdController::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

void MetaRewardButtonController::Describe(Fields& fields) {
    BIND_FIELDS(fields, RewardGlowPrefab);
}

void MetaRewardButtonController::FirstFrameStep() {
    sweep_ = SweepGlow(AddGlow(GetObject(), RewardGlowPrefab));
}

void MetaRewardButtonController::FrameStep() {
    const bool isReady = MetaAdController::instance->isRewardedReady;
    if (isReady) NeedComponent<Button>().interactable = true;
    SetSweeping(sweep_, isReady);
}

}  // namespace game
