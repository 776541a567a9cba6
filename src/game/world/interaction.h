// The three ways in which the player uses things in the world. Each is implemented by a component on the object that
// carries the thing's trigger volume.
#pragma once

#include "game/prelude.h"

namespace game {

class Player;

// Used by standing still beside it until the interaction meter is full. Handing the player back is its own duty.
class IInteractable {
public:
    virtual Object& SceneObject() const = 0;
    virtual void Interact(Player& player) = 0;

protected:
    ~IInteractable() = default;
};

// Flies to the player once his pickup trigger touches it.
class IMagnetable {
public:
    // Called on every physics step of the contact; only the first call while it is takeable has an effect.
    virtual void Magnet(Player& player) = 0;
    virtual void OpenTakeable(float value) = 0;

protected:
    ~IMagnetable() = default;
};

// Taken on contact.
class ITakeable {
public:
    virtual void Take(Player& player) = 0;
    virtual void OpenTakeable() = 0;

protected:
    ~ITakeable() = default;
};

}  // namespace game
