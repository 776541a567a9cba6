/*
 * Takes the whole object out of the level, not just this component.
 */
#include "game/world/rooms/soul_conditional_gate.h"

namespace game {

REGISTER_COMPONENT(SoulConditionalGate);

void SoulConditionalGate::FirstFrameStep() {
    Destroy(GetObject());
}

}  // namespace game
