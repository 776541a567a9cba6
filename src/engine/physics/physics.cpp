/*
 * Answers ray and volume questions in two stages: ContactWorld offers the colliders that may be
 * near, and the exact Shape tests decide. The grid offers them in no particular order, so both
 * questions use the serials to give an order that does not depend on it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contact_world.h"

namespace engine {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, Layers layers) {
    // With a direction of length 1, the distances from Enter can be compared with `length`
    // directly.
    direction = direction.Normalized();
    if (direction == Vec3::Zero()) return std::nullopt;

    std::optional<RayHit> nearest;
    // Of two at the same distance, the one that became live first.
    uint64_t nearestSerial = 0;
    ContactWorld::Get().ForEachAlong(
        origin, origin + direction * length, layers, [&](Collider& collider, uint64_t serial) {
            if (collider.isTrigger) return;
            const Shape shape = collider.WorldShape();
            // Most rays are one frame of an arrow's flight, and nowhere near.
            const float range = length + shape.radius + shape.halfSize.x + shape.halfSize.y + shape.halfSize.z;
            // The half sizes added up are never less than the box's diagonal, so this range is
            // generous and drops no hit: half sizes of 1 add 3, where the corner is about 1.73
            // away.
            if (DistanceSquared(origin, shape.center) > range * range) return;
            const std::optional<float> distance = shape.Enter(origin, direction);
            // Enter also gives nothing for a shape that already contains the origin.
            if (!distance || *distance > length) return;
            if (nearest &&
                (*distance > nearest->distance || (*distance == nearest->distance && serial > nearestSerial))) {
                return;
            }
            nearest = RayHit{&collider, origin + direction * *distance, *distance};
            nearestSerial = serial;
        });
    return nearest;
}

std::vector<Handle<Collider>> Overlap(const Shape& shape, Layers layers) {
    std::vector<std::pair<uint64_t, Collider*>> touched;
    const Vec3 reach = shape.Reach();
    ContactWorld::Get().ForEachWithin(shape.center - reach, shape.center + reach, layers,
                                      [&](Collider& collider, uint64_t serial) {
                                          if (shape.Touches(collider.WorldShape()))
                                              touched.emplace_back(serial, &collider);
                                      });
    // Sorts by serial; no two are equal, so the pointers never decide the order.
    std::ranges::sort(touched);
    std::vector<Handle<Collider>> found;
    found.reserve(touched.size());
    for (const auto& [serial, collider] : touched) found.emplace_back(collider);
    return found;
}

void UpdateContacts() {
    ContactWorld::Get().Update();
}

}  // namespace engine
