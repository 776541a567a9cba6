// The pad before a locked station. The player stands on it and pays the station's price piece by piece.
#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Shop;

class ShopUnlocker : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    void SetMoneyToText(float money);
    float GetCost() const;
    // A piece leaves the player...
    void GiveMoney(float money);
    // ...and lands. The station opens at the first landing that finds less than 1 gold left to pay.
    void UpdateMoney();
    // Switches the pad on, which the tutorial does when it offers the station.
    void SetUnlockable();

    Event<> OnUnlock;

    Handle<Shop> shop;
    Handle<Text> txt_cost, youCantUnlockText, shopNameText;
    // Takes gold before the first-play tutorial is done.
    bool isTutorialUnlocker = false;
    Handle<Collider> collider;
    Handle<Object> unlockable, notUnlockable;

private:
    Template<> unlockEffect_;
    Tween punch_;
};

}  // namespace game
