// Keeps its object on a joint of a model: a sword in a hand, a flame in a mouth. The object's authored position and
// rotation become its offset from the joint; its scale is left alone.
//
//     "BoneAttachment": {"joint": "hand_r"}
#pragma once

#include <optional>
#include <string>

#include "engine/render/live_list.h"

namespace engine {

class Model;

class BoneAttachment : public Listed<BoneAttachment> {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;

    // The frame's stage, after the clips.
    static void UpdateAll();

    std::string joint;
    // Unless set, the nearest model on an ancestor that has the joint.
    Handle<Model> model;

private:
    void Follow();

    std::optional<Pose> offset_;
};

}  // namespace engine
