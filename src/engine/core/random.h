// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

class RandomStream {
public:
    explicit constexpr RandomStream(uint64_t seed = 0) : state_(seed) {}

    uint32_t Next();
    // 0 up to, but never, 1.
    float Value() { return float(Next() >> 8) / (1 << 24); }
    // From `min` up to, but never, `max`; `min` when the range is empty.
    int Range(int min, int max) { return max > min ? int(min + Next() % (int64_t(max) - min)) : min; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    // One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, int(std::size(list)))];
    }

private:
    uint64_t state_;
};

// The one source that the game's rules draw from. What only looks or sounds random (particles, sound variants) keeps a
// stream of its own, so that drawing or muting a run never changes it.
inline RandomStream Random;

}  // namespace engine
