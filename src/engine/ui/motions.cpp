/*
 * Each motion writes its object's local scale or rotation outright or turns it further, with no
 * link to the others.
 */
#include "engine/ui/motions.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

void PopIn::Describe(Fields& fields) {
    BIND_FIELDS(fields, from_, seconds_);
}

void PopIn::EnableStep() {
    // Otherwise a tween still running from the last showing would fight the new one over the
    // scale.
    growth_.Kill();
    GetObject().SetLocalScale(from_);
    growth_ = tween::Scale(GetObject(), 1, seconds_).SetEase(Ease::OutBack).SetUnscaled();
}

void Throb::Describe(Fields& fields) {
    BIND_FIELDS(fields, amount_, period_);
}

void Throb::FrameStep() {
    // The shared clock keeps throbs of equal period in step. `period_` must not be 0.
    GetObject().SetLocalScale(1 + amount_ * std::sin(2 * kPi * Repeat(Time::UnscaledNow(), period_) / period_));
}

void Whirl::Describe(Fields& fields) {
    BIND_FIELDS(fields, degreesPerSecond_);
}

void Whirl::FrameStep() {
    GetObject().Rotate({0, 0, -degreesPerSecond_ * Time::UnscaledDelta()});
}

void Upright::LateStep() {
    const Object* base = GetObject().Parent();
    if (!base) return;
    const auto* canvas = GetComponentInParents<Canvas>();
    const Camera* camera = Camera::Main();
    const bool isSeen = canvas && canvas->space == Canvas::Space::World && camera;
    const Vec3 up = isSeen ? camera->GetObject().Up() : Vec3::Up();
    // Judged by the parent's up, as the object's own would change with each flip and turn it back.
    GetObject().SetLocalRotation(Quat::Euler(0, 0, Dot(base->Up(), up) < 0 ? 180 : 0));
}

REGISTER_COMPONENT(PopIn);
REGISTER_COMPONENT(Throb);
REGISTER_COMPONENT(Whirl);
REGISTER_COMPONENT(Upright);

}  // namespace engine
