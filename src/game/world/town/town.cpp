/*
 * Ties the town's keepers and houses to the level around them. Once the frames start, the town
 * takes four tints from the Mansion among its children and listens for currency changes, which it
 * passes on to the four shop keepers as a refresh of their markers.
 */
#include "game/world/town/town.h"

#include "engine/render/model.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/town/healer.h"
#include "game/world/town/shop_keeper.h"

namespace game {

REGISTER_COMPONENT(Town);

void Town::Describe(Fields& fields) {
    BIND_FIELDS(fields, towns_, shops_, fog, soulKeeper, petShop, blacksmith, magician, healer, startPos, startPos2);
}

void Town::CreationStep() {
    // A second Town stops here, before it touches the fog.
    if (!ClaimInstance(instance, this, Duplicate::RemoveComponent)) return;
    fog->SetActive(false);
}

void Town::FirstFrameStep() {
    DataManager::OnCurrencyUpdate.Subscribe(this, &Town::OnCurrencyUpdate);
    const Mansion* mansion = GetComponentInChildren<Mansion>();
    // With no Mansion below it, the town leaves the models' tints as they were.
    if (!mansion) return;
    towns_[0]->tint = mansion->levelMaterial.townPri;
    towns_[1]->tint = mansion->levelMaterial.townSec;
    shops_[0]->tint = mansion->levelMaterial.shopPri;
    shops_[1]->tint = mansion->levelMaterial.shopSec;
}

void Town::CheckUpdateAvailable(bool isForceUnavailable) {
    for (const Handle<ShopKeeper>& keeper : {soulKeeper, petShop, blacksmith, magician}) {
        keeper->CheckUpdateAvailable(isForceUnavailable);
    }
}

void Town::OnCurrencyUpdate() {
    const Player* player = Player::Instance;
    // Currency may change while a scene ends or before the player stands in a room, so each link
    // is tested before the room is read.
    if (IsSceneEnding() || !player || !player->currentMansionRoom) return;
    if (player->currentMansionRoom->isSafeZone) CheckUpdateAvailable(false);
}

}  // namespace game
