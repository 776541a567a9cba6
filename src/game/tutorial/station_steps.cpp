// How a station leads the player to itself: to its pad while it is locked, otherwise to its keeper. Its panel's own
// tutorial takes over from there.
#include "game/combat/characters/player/player_interact.h"
#include "game/tutorial/shop_tutorials.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_keeper.h"
#include "game/world/town/shop_unlocker.h"

namespace game {
namespace {
constexpr float kVisitSeconds = 1.3f;
}

void Shop::UnlockShopTutorial() {
    // The pad is opened even without guidance, or the station and all after it would stay locked for good.
    shopUnlocker->SetUnlockable();
    if (isUpgradeTutorialDone()) return;

    TutorialManager& director = *TutorialManager::instance;
    TutorialManager::CameraMove(shopUnlocker->GetObject(), kVisitSeconds);
    director.isTutorialActive = true;
    director.Confine(*shopKeeper);
    director.PointAt(shopUnlocker->Position());
    shopUnlocker->isTutorialUnlocker = true;
    shopUnlocker->OnUnlock.Unsubscribe(this);
    shopUnlocker->OnUnlock.Subscribe(this, &Shop::BeginUpgradeItemTutorial);
}

void Shop::BeginUpgradeItemTutorial() {
    shopUnlocker->OnUnlock.Unsubscribe(this);
    shopKeeper->OnShopKeeperOpen.Subscribe(this, &Shop::ShopTutorialContinue);
    // A player who is already walking off breaks the forced visit, and is then led back by the arrow.
    TutorialManager::instance->PointAt(shopKeeper->Position());
    if (!Player::Instance) return;
    PlayerInteract& hands = *Player::Instance->playerInteract;
    hands.Start(hands.ForceInteract(shopKeeper.Get()));
}

void Shop::UpgradeItemTutorial1() {
    TutorialManager& director = *TutorialManager::instance;
    TutorialManager::CameraMove(shopKeeper->GetObject(), kVisitSeconds);
    director.Confine(*shopKeeper);
    director.PointAt(shopKeeper->Position());
    // A sale after the first full bag breaks the step off, and it is offered again.
    shopKeeper->OnShopKeeperOpen.Unsubscribe(this, &Shop::ShopTutorialContinue);
    shopKeeper->OnShopKeeperOpen.Subscribe(this, &Shop::ShopTutorialContinue);
}

void Shop::ShopTutorialContinue() {
    shopKeeper->OnShopKeeperOpen.Unsubscribe(this, &Shop::ShopTutorialContinue);
    After(0, [this] { Handle(shopKeeper->GetShopTutorial())->BeginTutorial(*this); });
}

}  // namespace game
