// A telegraph on the ground: the outline of the area about to be hit, and a fill that grows inside it until the impact.
#pragma once

#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Indicator : public Component {
public:
    // The outline's scale for each unit of `size`.
    static constexpr float kScalePerSize = 0.387f;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    // Each shows the indicator and fills it over `duration`; with `isDestroy` its object is removed afterwards.
    void Initialize(float duration, bool isDestroy);
    // A `destroyDuration` of 0 stands for `duration`.
    void Initialize(float duration, float size, bool isDestroy, float destroyDuration = 0);
    void Initialize(float duration, Vec3 startSize, Vec3 endSize, bool isDestroy);
    // Shows it empty.
    void BeReady();

    Handle<SpriteRenderer> IndicatorSprite;
    Handle<Object> FillSprite;

private:
    Vec3 fillSpriteStartScale_;
};

}  // namespace game
