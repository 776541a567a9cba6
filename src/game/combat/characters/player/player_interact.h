// The player uses things by standing still beside them: a meter fills for keepers, chests and exits, gold flies into a
// station's pad, and pickups are taken on contact.
#pragma once

#include "game/combat/characters/player/player.h"

namespace game {

class IInteractable;
class ShopUnlocker;

enum class InteractState {
    uninteract,     // free; the meter drains
    interactBegin,  // a fill, a payment or a take has started
    interact,       // the interactable is in use
    interactEnd,    // a station was just left; he must move before the next
};

class PlayerInteract : public Component {
public:
    static constexpr int kStepOrder = Player::kStepOrder;

    void Describe(Fields& fields) override;
    void ContactBegan(Collider& other) override;
    void ContactEnded(Collider& other) override;
    void FrameStep() override;

    PlayerInteract* Init(Player* owner);
    // He has left a keeper's screen.
    void ExitInteract();
    // Uses it on the next frame, without the meter. To be started on this component.
    Sequence ForceInteract(Handle<IInteractable> target);
    // Throws his keys into the cave, one by one.
    void GiveBonusKey(Object* cave);

    Handle<Player> player;
    InteractState currentInteractState = InteractState::uninteract;
    // The meter, 0..100, and its units a second.
    float interactValue = 0;
    float interactSpeed = 250;
    Template<> gold;
    Template<> bonusLevelKey;
    // What he touches.
    Handle<Object> InteractableObject;
    Handle<IInteractable> interactable;
    Handle<ShopUnlocker> shopUnlocker;
    Handle<SoundHolder> giveMoneySound;

private:
    void StartWhenStill();
    Sequence FillMeter();
    Sequence PayPad();
    Sequence ThrowKeys(Handle<Object> cave);
    void Toss(const Template<>& piece, Vec3 to, Callback onLanded) const;
    void ShowRing(bool isOpen) const;
};

// The magnet: a trigger volume that pulls pickups toward the player.
class PlayerInventory : public Component {
public:
    void ContactStays(Collider& other) override;

    Handle<Player> player;
};

}  // namespace game
