// How the bot spends: which keepers are worth a visit, and what it taps on their panels. It pays with gold alone,
// keeps its equipment even, and buys the rest only while that is cheap beside the next sword.
#pragma once

#include "tools/playtest/bot/fingers.h"

namespace game {
class ShopKeeper;
}

namespace playtest {

class Shopper {
public:
    explicit Shopper(Fingers& fingers) : fingers_(fingers) {}

    bool WantsToVisit(const game::ShopKeeper& keeper) const;
    // One action on the panel that is open. False when none is.
    bool UsePanel();

    // Off, it sells its souls and buys only what the tutorial insists on.
    bool buysUpgrades = true;

private:
    Fingers& fingers_;
};

}  // namespace playtest
