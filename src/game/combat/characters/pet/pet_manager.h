// Knows the pets that exist and gives the player the one he chose. One for each level scene.
#pragma once

#include "game/prelude.h"

namespace game {

class Pet;
struct PetData;

class PetManager : public Component {
public:
    static inline Handle<PetManager> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    // Null when no pet is chosen.
    PetData* CurrentPetData() const;
    // Replaces the player's pet, if he has one. Null without a player or a chosen pet.
    Pet* InstantiateSelectedPet();

    std::vector<Asset<PetData>> PetDatas;
};

}  // namespace game
