/*
 * Stores just the moment when the beam was last shown or struck; its strength is worked out from
 * the clock on request.
 */
#include "engine/particles/beam.h"

#include "engine/core/time.h"

namespace engine {

REGISTER_COMPONENT(Beam);

void Beam::Describe(Fields& fields) {
    BIND_FIELDS(fields, to, width, jitter, color, coreColor, sprite, life, period);
}

void Beam::EnableStep() {
    Listed::EnableStep();
    start_ = Time::PreciseNow();
}

void Beam::Strike(Vec3 point) {
    to = GetObject().WorldPose().InverseTransformPoint(point);
    start_ = Time::PreciseNow();
}

float Beam::Strength() const {
    const auto age = float(Time::PreciseNow() - start_);
    // With life 0.3 and period 1, age 2.15 repeats to 0.15 and gives 0.5.
    return life > 0 ? Clamp01(1 - (period > 0 ? Repeat(age, period) : age) / life) : 1;
}

}  // namespace engine
