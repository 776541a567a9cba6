/*
 * Moves the camera in one of two ways: following sets its place each frame, while moves and glides
 * run over time with following switched off. MoveTo leaves it off, and MoveToPlayer turns it on
 * again when the glide ends. The callback of a glide is kept in a member, so that a move which
 * cuts the glide short can still answer it.
 */
#include "game/combat/camera_controller.h"

#include "game/combat/characters/player/player.h"
#include "game/foundation/utilities/singleton.h"
#include "game/world/levels/level_manager_base.h"

namespace game {
namespace {
constexpr float kViewpointSeconds = 0.2f;
constexpr float kBonusStripHalfWidth = 17;
}  // namespace

REGISTER_COMPONENT(CameraController);

void CameraController::Describe(Fields& fields) {
    BIND_FIELDS(fields, isZoomIn, zoomIn, zoomOut);
}

void CameraController::CreationStep() {
    ClaimInstance(Instance, this, Duplicate::RemoveComponent);
}

void CameraController::FirstFrameStep() {
    isFollow = true;
    // The rotation that the camera starts with becomes the fixed angle of the view.
    rotation = Rotation().EulerAngles();
    followSpeed = 1;
    if (Player::Instance) target = &Player::Instance->GetObject();
}

void CameraController::FrameStep() {
    if (isFollow && target) Follow();
}

void CameraController::LateStep() {
    if (!LevelManagerBase::Instance || !LevelManagerBase::Instance->IsLevelType(LevelType::Bonus)) return;
    Vec3 position = Position();
    position.x = std::clamp(position.x, -kBonusStripHalfWidth, kBonusStripHalfWidth);
    SetPosition(position);
}

void CameraController::Follow() {
    SetPosition(Lerp(Position(), target->Position() + Offset(), followSpeed));
    SetRotation(Quat::Euler(ViewRotation()));
    hasFollowed_ = true;
}

void CameraController::MoveTo(const Object& viewpoint, Callback onComplete) {
    tween::Rotate(GetObject(), viewpoint.Rotation().EulerAngles(), kViewpointSeconds);
    // Naming the class bypasses an override of the longer MoveTo.
    CameraController::MoveTo(viewpoint.Position(), kViewpointSeconds, std::move(onComplete));
}

void CameraController::MoveTo(Vec3 position, float duration, Callback onComplete) {
    // A glide back that went on would switch the following on again under this move.
    StopSequences();
    tween::Move(GetObject(), position, duration).OnComplete(std::move(onComplete));
    isFollow = false;
    // The interrupted glide's callback runs now, as its sequence no longer will. The member is
    // emptied first, so the callback can ask for a new glide with its own.
    std::exchange(onBackAtPlayer_, {})();
}

void CameraController::MoveToPlayer(float time, Callback onComplete) {
    // Before the first follow there is no view to return to, so the callback is answered at once.
    if (!hasFollowed_) return onComplete();
    if (onComplete) onBackAtPlayer_ = std::move(onComplete);
    StopSequences();
    Start(GlideToTarget(Offset(), time));
    tween::Rotate(GetObject(), ViewRotation(), time);
}

Sequence CameraController::GlideToTarget(Vec3 offset, float time) {
    isFollow = false;
    const Vec3 start = Position();
    // The target is read anew each frame, so the glide ends at a player who keeps moving; halfway
    // through the time it is halfway there. A time of zero skips the loop and its division, and a
    // lost target ends it early.
    for (float elapsed = 0; elapsed < time && target; elapsed += Time::Delta()) {
        SetPosition(Lerp(start, target->Position() + offset, elapsed / time));
        co_await NextFrame();
    }
    // Following resumes before the callback, which may call MoveTo and switch it off again.
    isFollow = true;
    std::exchange(onBackAtPlayer_, {})();
}

}  // namespace game
