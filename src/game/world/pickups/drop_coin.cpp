/*
 * Carries a coin's gold from one pool of the currency manager to another. Drop takes a coin from
 * the object pool and counts its value, Jump throws it out, and the inherited Magnet starts Fly
 * once it is takeable. Arrive sends a picture to the HUD and gives the coin back; the gold changes
 * pools when the HUD runs the callback, not before.
 */
#include "game/world/pickups/drop_coin.h"

#include "engine/particles/trail.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/object_pooling_manager.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/ui_manager_base.h"
#include "game/world/pickups/flying_pickup.h"

namespace game {

REGISTER_COMPONENT(DropCoin);

void Coin::Describe(Fields& fields) {
    FlyingPickup::Describe(fields);
    BIND_FIELDS(fields, gold, rotationSpeed);
}

void Coin::CreationStep() {
    rotateDirection = Random.Range(-1, 1) == 0 ? 1 : -1;
}

void Coin::FrameStep() {
    gold->Rotate({rotationSpeed * Time::Delta() * float(rotateDirection), 0, 0});
}

DropCoin* DropCoin::Drop(Vec3 position, float value) {
    DropCoin* coin = ObjectPoolingManager::Instance->DropCoinPool.GetObjectFromPool();
    if (!coin) return nullptr;
    coin->SetPosition(position);
    coin->SetRotation(Quat());
    coin->isTakeable = false;
    coin->value = value;
    if (UICurrencyManager::instance) UICurrencyManager::instance->CurrencyLevelEndPool += value;
    return coin;
}

void DropCoin::Describe(Fields& fields) {
    Coin::Describe(fields);
    BIND_FIELDS(fields, takeableDelay, uiImage, value, delay);
}

void DropCoin::CreationStep() {
    trailRenderer_ = GetComponent<Trail>();
    Coin::CreationStep();
}

// A reused coin may still be shrunk from its last flight, with its trail on, so both are reset
// here.
void DropCoin::EnableStep() {
    GetObject().SetLocalScale(1);
    if (trailRenderer_) trailRenderer_->isEmitting = false;
}

void DropCoin::OpenTakeable(float newValue) {
    value = newValue;
    After(takeableDelay, [this] { isTakeable = true; });
}

// `newValue` replaces the value that Drop counted, and Arrive later takes it out of the level-end
// pool. The two must be equal, or the difference stays behind in that pool.
void DropCoin::Jump(Vec3 origin, Vec3 targetPos, float newValue) {
    JumpOut(origin, targetPos, {this, [this, newValue] { OpenTakeable(newValue); }});
}

// If the player vanishes during the delay or the flight, Arrive does not run and the value stays
// in the level-end pool.
Sequence DropCoin::Fly(Handle<Player> player) {
    if (trailRenderer_) trailRenderer_->isEmitting = true;
    co_await Seconds(delay);
    co_await Coin::Fly(player);
}

void DropCoin::Arrive() {
    PlayPickupFeedback();
    // The coin may be in use again by the time that its picture lands.
    const Callback bank(UICurrencyManager::instance.Get(), [gold = value] {
        // The same captured amount leaves one pool and enters the other: a coin of 100 turns 300
        // and 0 into 200 and 100.
        UICurrencyManager::instance->CurrencyLevelEndPool -= gold;
        UICurrencyManager::instance->CurrencyValuePool += gold;
    });
    UIGamePlay& hud = *UIManagerBase::Instance->uiGamePlay;
    hud.CurrencyToPlace(GetObject(), *hud.coinPos, uiImage, bank);
    ObjectPoolingManager::Instance->DropCoinPool.AddObjectToPool(this);
}

}  // namespace game
