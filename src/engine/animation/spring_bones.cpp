/*
 * Runs a damped spring for each swinging joint and turns the joint towards the place its tip has
 * reached. Bend goes through the nodes once, building world poses from parent to child, so a bent
 * joint carries those below it along, and writes the result back as local rotations.
 */
#include "engine/animation/spring_bones.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/model_data.h"

namespace engine {

REGISTER_COMPONENT(SpringBones);

namespace {

// After a longer time unseen, the chains start again at rest.
constexpr int kMostFramesToCatchUp = 8;

}  // namespace

void SpringBones::Describe(Fields& fields) {
    BIND_FIELDS(fields, roots, stiffness, damping, maxAngle);
}

void SpringBones::Bend(const ModelData& data, std::span<Pose> poses) {
    // Drawing again within the same game frame gives 0 frames: the tips then stay as they are and
    // `time_` is not moved on.
    const int frames = RoundToInt(float(Time::PreciseNow() - time_) * Time::kFramesPerSecond);
    const bool startsAtRest = tips_.size() != poses.size() || frames > kMostFramesToCatchUp;
    if (frames > 0) time_ = Time::PreciseNow();
    tips_.resize(poses.size());

    std::vector<Pose> world(poses.size());
    std::vector<bool> swings(poses.size());
    for (size_t i = 0; i < poses.size(); ++i) {
        const ModelData::Node& node = data.nodes[i];
        // Relies on parents standing before their children in `nodes`; otherwise this would read a
        // pose not yet computed.
        const Pose& parent = node.parent < 0 ? GetObject().WorldPose() : world[node.parent];
        world[i] = parent * poses[i];
        swings[i] = (node.parent >= 0 && swings[node.parent]) || std::ranges::count(roots, node.name) > 0;
        if (!swings[i]) continue;

        const Vec3 pivot = world[i].position;
        const Vec3 wanted = world[i].TransformPoint(node.bulk * 2);
        Tip& tip = tips_[i];
        if (startsAtRest) tip = {wanted};
        for (int frame = 0; frame < frames && !startsAtRest; ++frame) {
            // The velocity changes first and the position then uses the new one, which keeps the
            // spring steadier than the other order.
            tip.velocity += ((wanted - tip.position) * stiffness - tip.velocity * damping) * Time::kFrameSeconds;
            tip.position += tip.velocity * Time::kFrameSeconds;
        }

        const Vec3 arm = wanted - pivot, swung = tip.position - pivot;
        const Vec3 axis = Cross(arm, swung).Normalized();
        // When the two directions line up there is no axis to turn about, and the clip's pose
        // stands.
        if (axis == Vec3::Zero()) continue;
        const Quat turn = Quat::AngleAxis(std::min(Angle(arm, swung), maxAngle), axis);
        // Puts the tip back at the arm's length and within the limit: with `maxAngle` at 35, a tip
        // that swung out by 50 degrees is set at 35. Its velocity is kept.
        tip.position = pivot + turn * arm;
        world[i].rotation = turn * world[i].rotation;
        // Taking out the parent's rotation, already bent, makes the world rotation local again.
        poses[i].rotation = parent.rotation.Inverse() * world[i].rotation;
    }
}

}  // namespace engine
