/*
 * Finds the saved choice among the known pets and puts that pet in the place of the player's
 * present one. Nothing is destroyed until both a player and a chosen pet are found, so a failed
 * call leaves the old pet alone.
 */
#include "game/combat/characters/pet/pet_manager.h"

#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

REGISTER_COMPONENT(PetManager);

void PetManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, PetDatas);
}

void PetManager::CreationStep() {
    ClaimInstance(instance, this);
}

PetData* PetManager::CurrentPetData() const {
    const auto chosen =
        std::ranges::find_if(PetDatas, [](PetData* data) { return int(data->type) == DataManager::PetId(); });
    return chosen == PetDatas.end() ? nullptr : chosen->Get();
}

Pet* PetManager::InstantiateSelectedPet() {
    Player* player = Player::Instance;
    PetData* data = CurrentPetData();
    if (!player || !data) return nullptr;
    if (TutorialManager::instance && !TutorialManager::Companion()) TutorialManager::instance->CompanionPhase();

    // Stays zero if there was no pet before, and Warp then picks a place near the player.
    Vec3 place;
    if (player->pet) {
        // Read before the old pet is destroyed.
        place = player->pet->Position();
        Destroy(player->pet->GetObject());
    }
    player->pet = data->PetPrefab.Instantiate();
    // Hands over the data first, as the pet's power and its brain depend on it.
    player->pet->Initialize(data);
    player->pet->petAI->Warp(place);
    return player->pet;
}

}  // namespace game
