// Lets chains of joints of the `Model` on its object lag behind and swing: a cape, a tail, eye stalks. It changes only
// what is drawn. Disable it to hold the chains to their clip.
//
//     "SpringBones": {"roots": ["cape", "tail_1"], "stiffness": 120}
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct ModelData;

class SpringBones : public Component {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override { tips_.clear(); }

    // For the renderer: catches up with the game's time and bends the local poses of the model's nodes.
    void Bend(const ModelData& data, std::span<Pose> poses);

    // Each chain is this joint and all below it.
    std::vector<std::string> roots;
    // The pull back to the clip's pose, per second squared, and the share of speed lost, per second.
    float stiffness = 140;
    float damping = 11;
    // Degrees that a joint may leave the clip's pose by.
    float maxAngle = 35;

private:
    struct Tip {
        Vec3 position;
        Vec3 velocity;
    };

    std::vector<Tip> tips_;
    double time_ = 0;
};

}  // namespace engine
