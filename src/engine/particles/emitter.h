// One kind of particle and how it is thrown out: a data asset, written in place or shared from content/data/Particles.
//
//     {"sprite": "fx/spark", "burst": 12, "life": [0.2, 0.4], "speed": [8, 16], "drag": 4, "size": [0.5, 0.9],
//      "sizeOverLife": [1, 0], "colors": ["#ffffff", "#ffc040", "#ff602000"], "stretch": 0.05, "additive": 0.6}
//
// Lengths are in the space of the emitting object, and so grow with its scale.
#pragma once

#include <vector>

#include "engine/render/model.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// A number that each particle draws for itself; written as [least, most] or as one number.
struct Spread {
    float At(float share) const { return least + (most - least) * share; }

    float least = 0, most = 0;
};

void ReadValue(const Source& source, Spread& field);

// The value at a share of the way along evenly spaced stops.
template <class Value>
Value Along(const std::vector<Value>& stops, float share, Value whenEmpty = {}) {
    if (stops.empty()) return whenEmpty;
    const float place = Clamp01(share) * float(stops.size() - 1);
    const auto before = size_t(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - float(before));
}

// One particle at one moment, in the world.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    // The way it was thrown.
    Vec3 heading;
    float size;
    float rotation;
    Color color;
};

struct Emitter {
    // Where particles start, and which way `speed` takes them.
    enum class Shape {
        Sphere,  // within `radius`; outward
        Dome,    // its upper half
        Disc,    // within `radius` on the x-z plane; outward
        Ring,    // evenly around the edge of that disc; outward
        Cone,    // within `radius`; along `direction`, give or take `angle`
        Box,     // within `box`; along `direction`, give or take `angle`
    };

    void Describe(Fields& fields);
    // Number `index` of `count` particles that were born together at `pose`, unless it has died. The same `serial`
    // always gives the same particles.
    std::optional<Particle> ParticleAt(uint32_t serial, int index, int count, float age, const Pose& pose) const;

    // What a particle is: a sprite, or a lit model that stands upright and faces the way it was thrown.
    Sprite sprite;
    ModelAsset model;
    Facing facing = Facing::Camera;
    // 0 covers what is behind it, 1 adds light to it.
    float additive = 0;

    // `burst` particles come `delay` seconds into each round of the system, and `rate` a second from then on.
    int burst = 0;
    float rate = 0;
    float delay = 0;
    // Particles move with the object instead of staying where they were born.
    bool isLocal = false;

    Shape shape = Shape::Sphere;
    Vec3 offset;
    float radius = 0;
    Vec3 box;
    Vec3 direction = Vec3::Up();
    float angle = 0;

    Spread life = {1, 1};
    Spread speed;
    // Added to every particle's own.
    Vec3 velocity;
    // Downward, in units a second squared.
    float gravity = 0;
    // Speed falls by the factor e in 1 / drag seconds.
    float drag = 0;
    // Degrees a second around the object's y axis.
    float orbit = 0;

    Spread size = {1, 1};
    // Height over width.
    float aspect = 1;
    // Points the sprite along its flight, and lengthens it by the way that it covers in this many seconds.
    float stretch = 0;
    // Degrees at birth, and degrees a second. On the ground, 0 points the way it was thrown.
    Spread rotation;
    Spread spin;
    // Degrees that a model leans the way it was thrown.
    float tilt = 0;

    // Evenly spaced over a particle's life.
    std::vector<float> sizeOverLife = {1};
    std::vector<Color> colors = {Color::White()};
    // Each particle is multiplied by one of these.
    std::vector<Color> palette = {Color::White()};
};

}  // namespace engine
