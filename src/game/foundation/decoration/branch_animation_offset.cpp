/*
 * One coroutine runs the plant's whole life from the first frame: growth, opening and withering
 * follow each other on timed waits. The scale tween and the animator's speed share one random
 * duration, so a clip of one second spans the growth.
 */
#include "game/foundation/decoration/branch_animation_offset.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr float kOpensEarlyBy = 0.15f, kOpenSeconds = 1.5f, kWitherSeconds = 1;

}  // namespace

REGISTER_COMPONENT(BranchAnimationOffset);

Sequence BranchAnimationOffset::GrowAndWither() {
    const Handle animator = GetComponent<Animator>();
    // The floor of one frame keeps the division below finite when both times are zero.
    const float growSeconds = std::max(Random.Range(minTime, maxTime), Time::kFrameSeconds);
    GetObject().SetLocalScale(0.f);
    animator->speed = 1 / growSeconds;
    tween::Scale(GetObject(), Random.Range(minValue, maxValue), growSeconds);
    SetRotation(Quat::Euler({Random.Range(-x, x), Random.Range(-y, y), Random.Range(-z, z)}));

    // A growth of 1 second opens at 0.85, with the tween still running.
    co_await Seconds(growSeconds - kOpensEarlyBy);
    animator->SetTrigger("Open");

    co_await Seconds(kOpenSeconds);
    animator->speed = 1;
    animator->SetTrigger("Close");
    tween::Scale(GetObject(), 0.f, kWitherSeconds);
}

}  // namespace game
