// One soul in flight across the screen. The HUD lends it from a pool, and has it back before its callback runs.
#pragma once

#include "game/prelude.h"

namespace game {

class BarSoul : public Component {
public:
    void Describe(Fields& fields) override;
    void FrameStep() override;

    // Between two screen pixels. With `isScale` it shrinks on the way.
    void GhostToPlace(Vec2 origin, Vec2 target, bool isLinear, bool isScale, Callback onComplete);
    // To an object, which it follows.
    void GhostToPlace(const Object& origin, Object& target, bool isLinear, bool isScale, Callback onComplete);

    // Seconds.
    float time = 0.85f;

private:
    void Place(float share);

    Vec2 startPos_, midPos_, targetPos_;
    Handle<Object> target_;
    Callback onComplete_;
    float currentTime_ = 0;
    bool isLinear_ = false, isScale_ = false;
};

}  // namespace game
