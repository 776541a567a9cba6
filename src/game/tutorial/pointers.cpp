/*
 * Moves and animates three pointers that share no state: a hand that trails a button, an arrow in
 * the level that bobs by itself, and a screen marker placed anew each frame from its target's
 * position.
 */
#include "game/tutorial/pointers.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/ui/rect.h"

namespace game {
namespace {
constexpr float kHandPulse = 1.25f;
constexpr float kHandFollowRate = 5;
// The middle of the screen, in which a target counts as in view.
constexpr Box kInView{{0.1f, 0.2f}, {0.9f, 0.8f}};
}  // namespace

REGISTER_COMPONENT(Hand);
REGISTER_COMPONENT(WorldTutorialArrow);
REGISTER_COMPONENT(TargetPointer);

void Hand::CreationStep() {
    // Taken before any pulse has run, so Move has a true size to return to.
    startScale_ = GetObject().LocalScale();
}

void Hand::Move(const Component* newTarget) {
    if (!newTarget) return;
    target = &newTarget->GetObject();
    tween::Kill(GetObject());
    // A move in the middle of a pulse would otherwise start from a swollen hand.
    GetObject().SetLocalScale(startScale_);
    tween::Scale(GetObject(), startScale_ * kHandPulse, 1).SetEase(Ease::Linear).SetYoyo(Tween::kForever).SetUnscaled();
}

void Hand::FrameStep() {
    if (!target) return;
    // Only the picture is hidden, so the hand itself keeps getting frames and can show it again.
    GetObject().Child(0).SetActive(target->IsShown());
    // A frame of 0.02 seconds covers a tenth of the remaining way. The clamp keeps frames longer
    // than 0.2 seconds from overshooting.
    const float share = Clamp01(Time::UnscaledDelta() * kHandFollowRate);
    SetScreenPosition(GetObject(), Lerp(ScreenPosition(GetObject()), ScreenCentre(*target), share));
}

void WorldTutorialArrow::CreationStep() {
    Model& model = NeedComponentInChildren<Model>();
    tween::Number(model, 0, 1, 1, [&model](float weight) { model.SetBlendShapeWeight(0, weight); })
        .SetEase(Ease::Linear)
        .SetYoyo(Tween::kForever);
}

void TargetPointer::Describe(Fields& fields) {
    BIND_FIELDS(fields, target, arrow, indicator);
}

void TargetPointer::FrameStep() {
    // Without a visible target or a camera, both pictures are switched off below.
    const bool hasTarget = target && target->IsShown() && Camera::Main();
    const Vec3 view = hasTarget ? Camera::Main()->WorldToViewportPoint(target->Position()) : Vec3::Zero();
    const Vec2 point = view.z < 0 ? -view.XY() : view.XY();
    const bool isInView = view.z >= 0 && kInView.Contains(point);
    arrow->SetActive(hasTarget && !isInView);
    indicator->SetActive(hasTarget && isInView);

    const Vec2 direction = point - Vec2{0.5f, 0.5f};
    // A target at (1.5, 0.5) lies in direction (1, 0), which gives angle 0, and the clamp puts the
    // marker at (1, 0.5) on the right edge.
    GetObject().SetLocalRotation(Quat::Euler(0, 0, isInView ? 0 : std::atan2(direction.y, direction.x) * kRadToDeg));
    SetScreenPosition(GetObject(), Vec2{Clamp01(point.x), Clamp01(point.y)} * Screen::Size());
}

}  // namespace game
