#include "engine/physics/physics.h"

#include "engine/physics/contact_world.h"

namespace engine {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, Layers layers) {
    direction = direction.Normalized();
    if (direction == Vec3::Zero()) return std::nullopt;

    std::optional<RayHit> nearest;
    ContactWorld::Get().ForEachCollider(layers, [&](Collider& collider) {
        if (collider.isTrigger) return;
        const Shape shape = collider.WorldShape();
        // Most rays are one frame of an arrow's flight, and nowhere near.
        const float range = length + shape.radius + shape.halfSize.x + shape.halfSize.y + shape.halfSize.z;
        if (DistanceSquared(origin, shape.center) > range * range) return;
        const std::optional<float> distance = shape.Enter(origin, direction);
        if (!distance || *distance > length || (nearest && *distance >= nearest->distance)) return;
        nearest = RayHit{&collider, origin + direction * *distance, *distance};
    });
    return nearest;
}

std::vector<Handle<Collider>> Overlap(const Shape& shape, Layers layers) {
    std::vector<Handle<Collider>> found;
    ContactWorld::Get().ForEachCollider(layers, [&](Collider& collider) {
        if (shape.Touches(collider.WorldShape())) found.emplace_back(&collider);
    });
    return found;
}

void UpdateContacts() {
    ContactWorld::Get().Update();
}

}  // namespace engine
