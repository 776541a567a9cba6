/*
 * Once a frame, each live trail drops the samples older than its `life` and then, while emitting,
 * records where its two edge points are in the world.
 */
#include "engine/particles/trail.h"

#include "engine/core/time.h"

namespace engine {

REGISTER_COMPONENT(Trail);

void Trail::Describe(Fields& fields) {
    BIND_FIELDS(fields, base, tip, width, life, colors, sprite, additive, isEmitting);
    if (life <= 0) fields.Fail("life must be above 0");
}

void Trail::DisableStep() {
    Listed::DisableStep();
    Clear();
}

void Trail::UpdateAll() {
    if (Time::Delta() <= 0) return;
    const double now = Time::PreciseNow();
    for (Trail* trail : Live()) {
        // Ageing comes before the `isEmitting` test, so a trail that has stopped emitting still
        // runs out.
        std::erase_if(trail->samples_, [&](const Sample& sample) { return now - sample.time > trail->life; });
        if (!trail->isEmitting) continue;
        const Pose& pose = trail->GetObject().WorldPose();
        trail->samples_.push_back({pose.TransformPoint(trail->base), pose.TransformPoint(trail->tip), now});
    }
}

}  // namespace engine
