#include "game/meta/map/meta_island_touch_controller.h"

#include "game/foundation/touch_manager.h"
#include "game/meta/map/meta_island_manager.h"

namespace game {

namespace {
constexpr float kSecondsBetweenSteps = 0.2f;
}

REGISTER_COMPONENT(MetaIslandTouchController);

void MetaIslandTouchController::Describe(Fields& fields) {
    BIND_FIELDS(fields, Sensivity);
}

void MetaIslandTouchController::MapSelectMenuOn() {
    MetaIslandManager::Instance->OpenIslandSelectView();
}

void MetaIslandTouchController::SubscribeOnTouchMove() {
    UnSubscribeOnTouchMove();
    TouchManager::Instance->onTouchMoved.Subscribe(this, &MetaIslandTouchController::OnTouchMoved);
}

void MetaIslandTouchController::UnSubscribeOnTouchMove() {
    TouchManager::Instance->onTouchMoved.Unsubscribe(this);
}

void MetaIslandTouchController::OnTouchMoved(const TouchInput& touch) {
    if (touch.DeltaScreenPosition.Length() <= Sensivity || Time::PreciseNow() <= activateDelay_) return;
    activateDelay_ = Time::PreciseNow() + kSecondsBetweenSteps;
    MetaIslandManager::Instance->MoveOtherIsland(touch.DeltaScreenPosition.y > 0);
}

}  // namespace game
