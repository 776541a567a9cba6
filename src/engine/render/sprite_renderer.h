// A sprite in the world, centred on its object and scaled with it: a telegraph, a glow, a mark on the ground.
//
//     "SpriteRenderer": {"sprite": "fx/ring", "size": 6, "color": "#ff4040c0", "facing": "Ground"}
#pragma once

#include "engine/render/live_list.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class Facing {
    // In the object's x-z plane with the sprite's top toward +z, lifted just clear of a floor at the object's height.
    Ground,
    // Toward the camera.
    Camera,
    // In the object's x-y plane.
    Upright,
};

class SpriteRenderer : public Listed<SpriteRenderer> {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Sprite sprite;
    Color color;
    // Width and height in units, at scale 1.
    Vec2 size = {1, 1};
    // The point of the sprite that lies on the object, from its bottom left.
    Vec2 pivot = {0.5f, 0.5f};
    Facing facing = Facing::Ground;
    // 0 covers what is behind it, 1 adds light to it.
    float additive = 0;
    // Degrees a second, about its pivot.
    float spin = 0;
    // Higher ones are drawn over lower ones; particles are at 0.
    int order = 0;
};

}  // namespace engine
