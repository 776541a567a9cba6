// The button that slides in from the right to offer, for an ad, what the player cannot pay for.
#pragma once

#include "game/prelude.h"

namespace game {

class UIFreeUnlockButton : public Component {
public:
    void CreationStep() override;

    // Offers it for the placement "ad_" + `rwType`, or withdraws it. An offer that stands is not replaced.
    void SetFreeUnlock(bool isUnlock, std::string_view rwType = {}, Callback onSuccess = {});
    bool IsUnlock() const { return isUnlock_; }

private:
    void WatchAd();

    bool isUnlock_ = false;
    std::string placement_;
    Callback onSuccess_;
};

}  // namespace game
