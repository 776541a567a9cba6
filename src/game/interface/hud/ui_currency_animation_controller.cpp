#include "game/interface/hud/ui_currency_animation_controller.h"

#include "game/foundation/utilities/singleton.h"
#include "game/meta/prizes/ui_prize_gold.h"

namespace game {

void UICurrencyAnimationController::Describe(Fields& fields) {
    BIND_FIELDS(fields, uiPrizeGold);
}

void UICurrencyAnimationController::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

Handle<UIPrizeGold> UICurrencyAnimationController::InstantiateGoldAnimation() {
    return uiPrizeGold.Instantiate(&GetObject());
}

REGISTER_COMPONENT(UICurrencyAnimationController);

}  // namespace game
