// Marks a gate that would ask for souls at a boss room's entrance. No room is locked that way: the gate removes itself
// on its first frame, so a map with one plays like a map without.
#pragma once

#include "game/prelude.h"

namespace game {

class SoulConditionalGate : public Component {
public:
    void FirstFrameStep() override;
};

}  // namespace game
