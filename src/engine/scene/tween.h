// Tweens change something over time. Each belongs to a target: it goes on while the target is hidden and ends silently
// when the target is removed. Start values are read when the tween begins, after its delay. They update in the order
// of their creation, in game time and with `Ease::OutQuad` unless told otherwise.
//
//     tween::Move(door, sunken, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] { Opened(); });
//     tween::Timeline(*this).Append(tween::Scale(icon, 1.2f, 0.1f)).Wait(1).Append(tween::Fade(*label, 0, 0.3f));
#pragma once

#include <functional>

#include "engine/scene/ease.h"
#include "engine/scene/object.h"

namespace engine {

struct TweenState;

// Refers to a tween. Every operation is harmless when it is empty or the tween is over.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(TweenState* state);

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    // Plays `count` times in all, each time from the start.
    Tween SetLoops(int count) const;
    // Plays `count` times in all, every second time backward.
    Tween SetYoyo(int count) const;
    // Runs in real time, also while the game is paused.
    Tween SetUnscaled(bool isUnscaled = true) const;

    // A callback is skipped once its owner is gone.
    Tween OnComplete(Callback callback) const;
    Tween OnComplete(auto* owner, auto callable) const { return OnComplete(Callback(owner, std::move(callable))); }
    Tween OnStart(Callback callback) const;
    Tween OnStart(auto* owner, auto callable) const { return OnStart(Callback(owner, std::move(callable))); }
    Tween OnUpdate(Callback callback) const;
    Tween OnUpdate(auto* owner, auto callable) const { return OnUpdate(Callback(owner, std::move(callable))); }

    // For timelines. Append puts a tween after all that is there; Join starts it together with the last one appended.
    Tween Append(Tween part) const;
    Tween Join(Tween part) const;
    Tween Insert(float at, Tween part) const;
    Tween Wait(float seconds) const;
    // Runs on behalf of the timeline's target.
    Tween Call(std::function<void()> function) const;

    // Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    // Goes back to the start values and pauses.
    void Rewind() const;
    void Restart() const;
    // Jumps to the end values and runs the completion.
    void Complete() const;
    void Kill() const;

private:
    Handle<TweenState> state_;
};

namespace tween {

// Puts what a tween changes at an eased share of the way, which some eases take beyond 0..1.
using Apply = std::function<void(float share)>;

// The general form: `begin` reads the start values and returns what applies them.
Tween Custom(const Entity& target, float duration, std::function<Apply()> begin);

Tween Number(const Entity& target, float from, float to, float duration, std::function<void(float)> set);
// Changes nothing; for a completion that must also come while the target is hidden.
Tween Delay(const Entity& target, float seconds);
// An empty series of tweens, to be filled in the frame it is made.
Tween Timeline(const Entity& target);

Tween Move(Object& object, Vec3 to, float duration);
Tween MoveLocal(Object& object, Vec3 to, float duration);
// These leave the other two coordinates to whoever else moves them.
Tween MoveY(Object& object, float to, float duration);
Tween MoveLocalX(Object& object, float to, float duration);
Tween MoveLocalY(Object& object, float to, float duration);
// Hops to a place in `jumps` arcs of `height`.
Tween Jump(Object& object, Vec3 to, float height, int jumps, float duration);
Tween JumpLocal(Object& object, Vec3 to, float height, int jumps, float duration);

Tween Scale(Object& object, Vec3 to, float duration);
inline Tween Scale(Object& object, float to, float duration) {
    return Scale(object, Vec3::One() * to, duration);
}

// To Euler angles, by the shortest way on each axis.
Tween Rotate(Object& object, Vec3 to, float duration);
Tween RotateLocal(Object& object, Vec3 to, float duration);
// Adds Euler angles to the local rotation; they may be many full turns.
Tween RotateBy(Object& object, Vec3 degrees, float duration);

// Swings out by `punch` and rings back to where it began. `vibrato` is swings a second; `elasticity` (0..1) is how far
// it swings to the other side.
Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& object, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
// Trembles by up to `strength` on each axis, fading out.
Tween ShakePosition(Object& object, Vec3 strength, float duration, int vibrato = 10);
Tween ShakeRotation(Object& object, Vec3 degrees, float duration, int vibrato = 10);
Tween ShakeScale(Object& object, Vec3 strength, float duration, int vibrato = 10);

// For anything with `Alpha()` and `SetAlpha(float)`.
template <class Fadeable>
Tween Fade(Fadeable& target, float to, float duration) {
    return Custom(target, duration, [&target, to]() -> Apply {
        return [&target, to, from = target.Alpha()](float share) { target.SetAlpha(Lerp(from, to, share)); };
    });
}

// Ends the tweens and timelines of a target; parts of another target's timeline go on.
void Kill(const Entity& target);
void Complete(const Entity& target);
bool IsTweening(const Entity& target);

}  // namespace tween
}  // namespace engine
