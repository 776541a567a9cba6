// Opens the island map's select view, and turns swipes into steps while it is open. It sits beside the island manager.
#pragma once

#include "game/prelude.h"

namespace game {

struct TouchInput;

class MetaIslandTouchController : public Component {
public:
    void Describe(Fields& fields) override;

    void MapSelectMenuOn();
    void SubscribeOnTouchMove();
    void UnSubscribeOnTouchMove();
    void OnTouchMoved(const TouchInput& touch);

    // The least way of a finger in one frame that counts as a swipe, in pixels.
    float Sensivity = 0;

private:
    double activateDelay_ = 0;
};

}  // namespace game
