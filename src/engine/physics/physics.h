// Questions about the live colliders, as they stand at the moment of asking.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    float distance = 0;
};

// The nearest solid collider along a ray, leaving out any that the ray starts in. `direction` may have any length.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, Layers layers = Layers::All());

// The colliders, triggers included, that touch a volume; in the order in which they became live.
std::vector<Handle<Collider>> Overlap(const Shape& shape, Layers layers = Layers::All());
inline std::vector<Handle<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Layers layers = Layers::All()) {
    return Overlap({.center = center, .halfSize = halfSize}, layers);
}

// For the frame function: finds this step's contacts and reports them.
void UpdateContacts();

}  // namespace engine
