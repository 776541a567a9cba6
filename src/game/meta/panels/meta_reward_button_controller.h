// Sweeps a gleam across a button of the map that costs an ad, every few seconds, for as long as an ad is ready.
#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

class MetaAdController : public Component {
public:
    static inline Handle<MetaAdController> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    bool isRewardedReady = true;
};

class MetaRewardButtonController : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void FrameStep() override;

    Template<Image> RewardGlowPrefab;

private:
    Tween sweep_;
};

}  // namespace game
