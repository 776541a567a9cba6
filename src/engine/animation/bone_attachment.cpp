/*
 * Moves its object by composing the joint's current pose with an offset that is taken once, when
 * the component is first enabled.
 */
#include "engine/animation/bone_attachment.h"

#include "engine/render/model.h"
#include "engine/render/model_data.h"

namespace engine {

REGISTER_COMPONENT(BoneAttachment);

void BoneAttachment::Describe(Fields& fields) {
    BIND_FIELDS(fields, joint, model);
}

void BoneAttachment::EnableStep() {
    Listed::EnableStep();
    // Follow moves the object, so taking the pose again at a later enabling would make the moved
    // pose the offset.
    if (!offset_) offset_ = GetObject().LocalPose();
    Follow();
}

void BoneAttachment::Follow() {
    // A model that was set or found before is kept; while there is none, each call searches again.
    for (const Object* above = GetObject().Parent(); above && !model; above = above->Parent()) {
        Model* candidate = above->GetComponent<Model>();
        if (candidate && candidate->model.Data().FindNode(joint) >= 0) model = candidate;
    }
    const std::optional<Pose> pose = model ? model->JointPose(joint) : std::nullopt;
    // Without a model or a joint pose the object stays where it is.
    if (!pose) return;
    SetPosition(pose->TransformPoint(offset_->position));
    SetRotation(pose->rotation * offset_->rotation);
}

void BoneAttachment::UpdateAll() {
    for (BoneAttachment* attachment : Live()) attachment->Follow();
}

}  // namespace engine
