// The geometry under colliders. Every volume is a box whose surface is pushed out by a radius: a sphere has no extent,
// a capsule extends along its own y axis alone, and a plain box has no radius.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Shape {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    // Half the size of the smallest box along the world's axes that holds it.
    Vec3 Reach() const;
    bool Contains(Vec3 point) const;
    bool Touches(const Shape& other) const;
    // How far a ray travels before it enters; nothing when it misses or starts inside. `direction` has length 1.
    std::optional<float> Enter(Vec3 origin, Vec3 direction) const;
};

}  // namespace engine
