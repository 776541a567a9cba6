/*
 * Throws a gem out, flies it to the player as soon as it lands, and shows its picture going to the
 * HUD.
 */
#include "game/world/pickups/gem.h"

#include "game/foundation/haptic_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/ui_manager_base.h"
#include "game/world/pickups/flying_pickup.h"

namespace game {

REGISTER_COMPONENT(Gem);

void Gem::Describe(Fields& fields) {
    FlyingPickup::Describe(fields);
    BIND_FIELDS(fields, uiImage);
}

// If there is no player at the landing, the gem stays there, takeable.
void Gem::Jump(Vec3 origin, Vec3 targetPos) {
    JumpOut(origin, targetPos, {this, &Gem::FlyAtOnce});
}

void Gem::Arrive() {
    HapticManager::GenerateHapticWithInterval(HapticType::HeavyImpact);
    UIGamePlay& hud = *UIManagerBase::Instance->uiGamePlay;
    hud.CurrencyToPlace(GetObject(), *hud.gemPos, uiImage, {});
    Destroy(GetObject());
}

}  // namespace game
