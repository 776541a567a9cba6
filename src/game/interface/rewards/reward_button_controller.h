// Gives the ad button of its object a sweeping shine, and keeps it usable exactly while ads are ready.
#pragma once

#include "game/prelude.h"

namespace game {

class RewardButtonController : public Component {
public:
    void FirstFrameStep() override;
    void FrameStep() override;
    void DestroyStep() override { glowSequence_.Kill(); }

    // Makes the shine, at the start of its way.
    virtual void CalculateGlowPos();

protected:
    Handle<Object> glow_;

private:
    Tween glowSequence_;
};

}  // namespace game
