/*
 * Joins each of these keepers to his own panel. On the first frame each fetches his shopController
 * from UIShopManager, which the base class needs for the marker and the shop's tutorial. A visit
 * runs the shared pose first and then opens the panel; Exit runs the shared leave first and then
 * closes it. The first frame accepts a missing UIShopManager, but a visit requires one.
 */
#include "game/world/town/shop_keepers.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"
#include "game/interface/shops/magic/ui_shop_controller_magician.h"
#include "game/interface/shops/pets/ui_shop_petshop.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/interface/shops/ui_shop_soulkeeper.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/town/shop_keeper.h"

namespace game {

REGISTER_COMPONENT(SoulKeeper);
REGISTER_COMPONENT(Blacksmith);
REGISTER_COMPONENT(Magician);
REGISTER_COMPONENT(PetShop);

void SoulKeeper::FirstFrameStep() {
    if (UIShopManager::instance) shopController = UIShopManager::instance->soulkeeperShop;
}

void SoulKeeper::Interact(Player& visitor) {
    ShopKeeper::Interact(visitor);
    UIShopManager::instance->OpenSoulKeeper(true);
}

void SoulKeeper::Exit() {
    ShopKeeper::Exit();
    UIShopManager::instance->OpenSoulKeeper(false);
    // Leaving him is also the cue for the tutorial to go on to unlocking a shop.
    if (TutorialManager::instance) TutorialManager::instance->UnlockShopTutorial();
}

void Blacksmith::Describe(Fields& fields) {
    ShopKeeper::Describe(fields);
    BIND_FIELDS(fields, flame, hammerAnvil);
}

void Blacksmith::CreationStep() {
    ShopKeeper::CreationStep();
    // Overwrites the level that the map gave him with that of the player's sword.
    tutorialItemLevel = DataManager::SwordLevel();
    if (!animator) return;
    // The animation times the stroke: its clip raises "WorkParticle", and other event names are
    // ignored.
    animator->OnClipEvent.Subscribe(this, [this](std::string_view name) {
        if (name == "WorkParticle") WorkParticle();
    });
}

void Blacksmith::FirstFrameStep() {
    if (UIShopManager::instance) shopController = &UIShopManager::instance->BlacksmithController();
}

void Blacksmith::Interact(Player& visitor) {
    ShopKeeper::Interact(visitor);
    UIShopManager::instance->OpenBlacksmith(true);
    isOpen = true;
}

void Blacksmith::Exit() {
    ShopKeeper::Exit();
    UIShopManager::instance->OpenBlacksmith(false);
    isOpen = false;
}

void Blacksmith::WorkParticle() {
    // The event can come with nobody at the counter. The flame still restarts then, but the hammer
    // stays silent.
    if (isOpen) hammerAnvil->PlaySound();
    // Stopped first, so that Play starts the effect afresh even if the last one is still running.
    flame->Stop();
    flame->Play();
}

void Magician::FirstFrameStep() {
    // Without a controller the base class keeps the marker off.
    if (UIShopManager::instance) shopController = UIShopManager::instance->magicShop;
}

void Magician::Interact(Player& visitor) {
    ShopKeeper::Interact(visitor);
    UIShopManager::instance->OpenMagician(true);
}

void Magician::Exit() {
    ShopKeeper::Exit();
    UIShopManager::instance->OpenMagician(false);
}

void PetShop::FirstFrameStep() {
    if (UIShopManager::instance) shopController = UIShopManager::instance->petshop;
}

void PetShop::Interact(Player& visitor) {
    ShopKeeper::Interact(visitor);
    UIShopManager::instance->OpenPetshop(true);
}

void PetShop::Exit() {
    // On a repeated tap the base returns at once, but the panel is told to close again all the
    // same.
    ShopKeeper::Exit();
    UIShopManager::instance->OpenPetshop(false);
}

}  // namespace game
