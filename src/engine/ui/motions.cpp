#include "engine/ui/motions.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace engine {

void PopIn::Describe(Fields& fields) {
    BIND_FIELDS(fields, from_, seconds_);
}

void PopIn::EnableStep() {
    growth_.Kill();
    GetObject().SetLocalScale(from_);
    growth_ = tween::Scale(GetObject(), 1, seconds_).SetEase(Ease::OutBack).SetUnscaled();
}

void Throb::Describe(Fields& fields) {
    BIND_FIELDS(fields, amount_, period_);
}

void Throb::FrameStep() {
    GetObject().SetLocalScale(1 + amount_ * std::sin(2 * kPi * Repeat(Time::UnscaledNow(), period_) / period_));
}

void Whirl::Describe(Fields& fields) {
    BIND_FIELDS(fields, degreesPerSecond_);
}

void Whirl::FrameStep() {
    GetObject().Rotate({0, 0, -degreesPerSecond_ * Time::UnscaledDelta()});
}

REGISTER_COMPONENT(PopIn);
REGISTER_COMPONENT(Throb);
REGISTER_COMPONENT(Whirl);

}  // namespace engine
