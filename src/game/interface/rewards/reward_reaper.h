// The little reaper that floats at the player's shoulder for as long as the soul-earning boost runs.
#pragma once

#include "game/prelude.h"

namespace game {

class RewardReaper : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void FrameStep() override;

    // The share of the way to its place that it makes up in a second.
    float speed = 5;
};

}  // namespace game
