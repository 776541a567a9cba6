/*
 * Tosses a key out of its origin and, on arrival, passes its image to the HUD and destroys the
 * object. The key is added to the saved count by the callback given to the HUD.
 */
#include "game/world/bonus/bonus_level_key.h"

#include "game/foundation/saves/data_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/ui_manager_base.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/pickups/flying_pickup.h"

namespace game {

REGISTER_COMPONENT(BonusLevelKey);

void BonusLevelKey::Describe(Fields& fields) {
    FlyingPickup::Describe(fields);
    BIND_FIELDS(fields, uiImage);
}

void BonusLevelKey::Jump(Vec3 origin, Vec3 targetPos) {
    JumpOut(origin, targetPos, {this, &BonusLevelKey::FlyAtOnce});
}

void BonusLevelKey::Arrive() {
    PlayPickupFeedback();
    // Bound to the observer and holding its own copy of the room, because this key is destroyed
    // right below. If the room is gone, the key still counts but opens no check.
    const Callback count(BonusLevelObserver::instance.Get(), [room = currentRoom] {
        DataManager::SetKey(DataManager::Key() + 1);
        if (room) BonusLevelObserver::instance->CheckBonusLevel(*room);
    });
    UIGamePlay& hud = *UIManagerBase::Instance->uiGamePlay;
    hud.CurrencyToPlace(GetObject(), *hud.keyPos, uiImage, count);
    Destroy(GetObject());
}

}  // namespace game
