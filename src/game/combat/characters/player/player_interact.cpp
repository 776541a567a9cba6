/*
 * Decides what the hero uses, takes or pays for, from what he touches and whether he stands still.
 * Contacts remember one usable object and one pad, and pass pickups on at once. While he stands in
 * the uninteract state, FrameStep looks for something to start, either the meter or a payment, as
 * a sequence; walking restores that state and stops the sequences. The state thus works as a
 * latch: after a start he has to move before the next one. PlayerInventory separately draws in
 * magnetable things that stay in contact.
 */
#include "game/combat/characters/player/player_interact.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/characters/player/player_skill_system.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/purse.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/overlays/ui_characters.h"
#include "game/interface/ui_manager_base.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_cave.h"
#include "game/world/interaction.h"
#include "game/world/pickups/health.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_unlocker.h"

namespace game {
namespace {

constexpr float kFullMeter = 100;
constexpr int kMostGoldPieces = 30;
constexpr float kGoldPieceInterval = 0.045f;
constexpr float kKeyInterval = 0.1f;
constexpr float kTossHeight = 6;
constexpr float kTossSeconds = 0.7f;

void ShowPowerUps(bool isShown) {
    if (UIManagerBase::Instance && UIManagerBase::Instance->uiGamePlay) {
        UIManagerBase::Instance->uiGamePlay->SetActiveReward(isShown);
    }
}

}  // namespace

REGISTER_COMPONENT(PlayerInteract);
REGISTER_COMPONENT(PlayerInventory);

void PlayerInteract::Describe(Fields& fields) {
    BIND_FIELDS(fields, interactSpeed, gold, bonusLevelKey, giveMoneySound);
}

PlayerInteract* PlayerInteract::Init(Player* owner) {
    player = owner;
    currentInteractState = InteractState::uninteract;
    return this;
}

void PlayerInteract::ContactBegan(Collider& other) {
    // The first match wins, so an object that is both usable and takeable is only remembered here,
    // not taken.
    if (auto* usable = other.GetComponent<IInteractable>()) {
        interactable = usable;
        InteractableObject = &usable->SceneObject();
    } else if (auto* pad = other.GetComponent<ShopUnlocker>()) {
        shopUnlocker = pad;
    } else if (auto* pickup = other.GetComponent<ITakeable>()) {
        currentInteractState = InteractState::interactBegin;
        // Health is given for as long as the contact lasts, and ContactEnded stops it; other
        // pickups are taken at once.
        if (auto* heal = other.GetComponent<Health>()) {
            heal->StartCorotuneSection(*player);
        } else {
            pickup->Take(*player);
        }
    }
}

void PlayerInteract::ContactEnded(Collider& other) {
    // Only the remembered object is forgotten. If he touches a second one and then leaves the
    // first, the second stays usable.
    if (interactable && interactable == other.GetComponent<IInteractable>()) {
        interactable = nullptr;
        InteractableObject = nullptr;
    }
    if (shopUnlocker == other.GetComponent<ShopUnlocker>()) shopUnlocker = nullptr;
    if (other.GetComponent<ITakeable>()) {
        currentInteractState = InteractState::interactBegin;
        if (auto* heal = other.GetComponent<Health>()) heal->StopCorotuneSection();
    }
}

void PlayerInteract::FrameStep() {
    if (!player) return;
    // What is hidden ends no contact, and must not be used from afar when it comes back.
    if (InteractableObject && !InteractableObject->IsShown()) InteractableObject = nullptr;

    if (!player->playerAgent->isMove) {
        if (currentInteractState == InteractState::uninteract) StartWhenStill();
    } else if (currentInteractState != InteractState::uninteract) {
        currentInteractState = InteractState::uninteract;
        ShowPowerUps(true);
        // Ends a meter or payment in progress. The state is uninteract from here on, so this block
        // runs once for each walk.
        StopSequences();
    }

    if (currentInteractState == InteractState::uninteract) {
        // The meter drains at the speed it fills, and coming back early resumes from what is left.
        // At a speed of 50 it fills in 2 seconds, and from 60 it is empty again after 1.2.
        interactValue -= Time::Delta() * interactSpeed;
        ShowRing(false);
    }
    interactValue = std::clamp(interactValue, 0.f, kFullMeter);
}

void PlayerInteract::StartWhenStill() {
    if (InteractableObject && !player->playerSkillSystem->isAttack) {
        // A refusal leaves the state as it was, so the tutorial is asked again every frame until
        // it agrees or he leaves.
        if (TutorialManager::instance && !TutorialManager::instance->MayUse(interactable)) return;
        // Set before the sequence starts, or the next frame would start another beside it.
        currentInteractState = InteractState::interactBegin;
        Start(FillMeter());
    } else if (shopUnlocker && !shopUnlocker->shop->IsUnlocked()) {
        currentInteractState = InteractState::interactBegin;
        Start(PayPad());
    }
}

Sequence PlayerInteract::FillMeter() {
    ShowPowerUps(false);
    while (interactValue < kFullMeter && InteractableObject) {
        interactValue += Time::Delta() * interactSpeed;
        ShowRing(true);
        co_await NextFrame();
    }
    // The loop also ends when the object is left or hidden before the meter is full, and then
    // nothing may be used.
    if (!InteractableObject) co_return;
    ShowRing(false);
    currentInteractState = InteractState::interact;
    interactable->Interact(*player);
}

Sequence PlayerInteract::PayPad() {
    // During the tutorial other pads take nothing, and the state stays at interactBegin until he
    // moves.
    if (!TutorialManager::AllDone() && !shopUnlocker->isTutorialUnlocker) co_return;
    const float cost = shopUnlocker->GetCost();
    const int pieces = std::clamp(CeilToInt(cost), 0, kMostGoldPieces);
    // A pad forgives its last gold, also to a player who has nothing left to throw.
    if (pieces == 0 || (cost < 1 && DataManager::Currency() <= 0)) co_return shopUnlocker->UpdateMoney();

    // Zero pieces were dealt with above, so the division is defined. A cost of 12 makes 12 pieces
    // of 1, a cost of 300 makes 30 pieces of 10.
    float pieceValue = cost / float(pieces);
    for (int paid = 0; paid < pieces; ++paid) {
        // Checked anew for each piece, because he may have left the pad during the wait.
        if (!shopUnlocker || player->playerAgent->isMove) co_return;
        // The last piece is what is left.
        pieceValue = Purse::PayUpTo(pieceValue);
        // An empty purse ends the payment. With pieces of 10 and 25 gold he throws 10, 10 and 5,
        // then stops.
        if (pieceValue <= 0) co_return;
        if (giveMoneySound) giveMoneySound->PlaySound();
        // The pad gets the value at the throw, while UpdateMoney waits for the piece to land.
        shopUnlocker->GiveMoney(pieceValue);
        const Vec3 scatter{float(Random.Range(-2, 2)), 0, float(Random.Range(-2, 2))};
        Toss(gold, shopUnlocker->Position() + scatter, {shopUnlocker.Get(), &ShopUnlocker::UpdateMoney});
        co_await Seconds(kGoldPieceInterval);
    }
}

void PlayerInteract::GiveBonusKey(Object* cave) {
    Start(ThrowKeys(cave));
}

// The cave is held by a handle, since it may be destroyed between two throws; the loop tests it
// before each one.
Sequence PlayerInteract::ThrowKeys(Handle<Object> cave) {
    co_await Seconds(kKeyInterval);
    while (DataManager::Key() > 0 && cave) {
        // A fraction goes as a last, smaller key: 2.5 keys leave as 1, 1 and 0.5.
        const float key = std::min(DataManager::Key(), 1.f);
        DataManager::SetKey(DataManager::Key() - key);
        if (const BonusLevelCave* taker = cave->GetComponent<BonusLevelCave>(); taker && !taker->isDestroyed) {
            BonusLevelCave::SetKeysInCave(BonusLevelCave::KeysInCave() + key);
        }
        Toss(bonusLevelKey, cave->Position(), {});
        if (DataManager::Key() > 0) co_await Seconds(kKeyInterval);
    }
    DataManager::SetKey(0);
}

void PlayerInteract::Toss(const Template<>& piece, Vec3 to, Callback onLanded) const {
    Object* copy = piece.Instantiate(player->Position());
    // The landing comes after Toss has returned, so the lambda keeps its own copy of the callback.
    // It is called without a test, also for keys, which pass an empty one.
    tween::Jump(*copy, to, kTossHeight, 1, kTossSeconds).OnComplete(copy, [copy, onLanded] {
        onLanded();
        Destroy(copy);
    });
}

// Uses a target without contact or meter. The state is set before Interact so that FrameStep does
// not start the meter for the same object; a null target just clears what was remembered.
Sequence PlayerInteract::ForceInteract(Handle<IInteractable> target) {
    co_await NextFrame();
    currentInteractState = InteractState::interact;
    interactable = target;
    InteractableObject = target ? &target->SceneObject() : nullptr;
    ShowPowerUps(false);
    ShowRing(false);
    if (target) target->Interact(*player);
}

void PlayerInteract::ExitInteract() {
    if (player->pet) player->pet->petAI->currentState = PetState::follow;
    if (player->helperBase) player->helperBase->GetObject().SetActive(true);
    // Not uninteract, or the meter would start again at once while he still stands by the same
    // object. Walking away resets it.
    currentInteractState = InteractState::interactEnd;
    player->animationSystemBase->SetBool(AnimationKey::ShopIdle, false);
    player->playerAgent->agent->SetEnabled(true);
    player->indicator->SetActive(true);
    ShowPowerUps(true);
}

void PlayerInteract::ShowRing(bool isOpen) const {
    if (UICharacters::instance) UICharacters::instance->Interaction(interactValue, isOpen, player);
}

void PlayerInventory::ContactStays(Collider& other) {
    auto* pickup = other.GetComponent<IMagnetable>();
    // Player::CreationStep sets the player; contacts before that are ignored.
    if (pickup && player) pickup->Magnet(*player);
}

}  // namespace game
