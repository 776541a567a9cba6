// The keepers of the four shops, who differ in little more than the panel they open.
#pragma once

#include "game/world/town/shop_keeper.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class SoundHolder;

class SoulKeeper : public ShopKeeper {
public:
    void FirstFrameStep() override;
    void Interact(Player& visitor) override;
    void Exit() override;
};

class Blacksmith : public ShopKeeper {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void Interact(Player& visitor) override;
    void Exit() override;

    // His hammer meets the anvil.
    void WorkParticle();

    Handle<ParticleSystem> flame;
    Handle<SoundHolder> hammerAnvil;
    bool isOpen = false;
};

class Magician : public ShopKeeper {
public:
    void FirstFrameStep() override;
    void Interact(Player& visitor) override;
    void Exit() override;
};

class PetShop : public ShopKeeper {
public:
    void FirstFrameStep() override;
    void Interact(Player& visitor) override;
    void Exit() override;
};

}  // namespace game
