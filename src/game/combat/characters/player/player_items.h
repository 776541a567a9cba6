// The player's equipment: dresses him for the saved item levels and derives his health, damage and attack speed.
#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Item;
class Player;

class PlayerItems : public Component {
public:
    void Describe(Fields& fields) override;

    PlayerItems* Init(Player* owner);
    // `isParticle` marks a purchase: it plays the effect, and health keeps its share of the maximum, not its value.
    void UpdateOutfit(bool isParticle);
    void UpdateAttackSpeed();
    void UpgradeSkillParticle();

    Event<> OnItemsUpdateEvent;

    Handle<ParticleSystem> upgradeParticle;
    Handle<ParticleSystem> upgradeSkillParticle;
    Handle<Player> player;
    std::vector<Handle<Item>> Items;
    int swordLevel = 0;

private:
    void Dress();
    void UpdateHealth(bool keepShare);
};

}  // namespace game
