// A fading ribbon behind a moving object; hiding the object clears it. With `base` and `tip` it is the surface that
// this edge of the object sweeps (a blade); without, a band of `width` that faces the camera (a projectile's tail).
//
//     "Trail": {"base": [0, 0.6, 0], "tip": [0, 3, 0], "life": 0.15, "colors": ["#ffffff", "#80c0ff00"]}
#pragma once

#include <vector>

#include "engine/render/live_list.h"
#include "engine/ui/sprite.h"

namespace engine {

class Trail : public Listed<Trail> {
public:
    struct Sample {
        Vec3 base, tip;
        double time;
    };

    void Describe(Fields& fields) override;
    void DisableStep() override;

    bool IsBlade() const { return base != tip; }
    void Clear() { samples_.clear(); }
    // Oldest first.
    const std::vector<Sample>& Samples() const { return samples_; }

    // The frame's stage, after everything has moved.
    static void UpdateAll();

    Vec3 base, tip;
    float width = 1;
    float life = 0.2f;
    // From the head to the tail.
    std::vector<Color> colors = {Color::White(), Color::White().WithAlpha(0)};
    // Its middle column is drawn across the ribbon; without one the ribbon is plain.
    Sprite sprite;
    float additive = 0.5f;
    bool isEmitting = true;

private:
    std::vector<Sample> samples_;
};

}  // namespace engine
