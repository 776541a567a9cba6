/*
 * Draws numbers from one 64-bit state that each call to Next moves on, so the results depend on
 * the seed and on the number and order of draws before.
 */
#include "engine/core/random.h"

namespace engine {

uint32_t RandomStream::Next() {
    // SplitMix64: any seed, also 0, gives a good stream.
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return uint32_t((z ^ z >> 31) >> 32);
}

// Drops points outside the circle and draws again, which keeps the spread even; the number of
// draws therefore varies. The braces fix their order, x before y.
Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

}  // namespace engine
