// The ready-made tweens of tween.h.
#include "engine/core/random.h"
#include "engine/scene/tween.h"

namespace engine::tween {
namespace {

// One three-number property of an object.
struct Channel {
    Vec3 (*get)(const Object&);
    void (*set)(Object&, Vec3);
};

constexpr Channel kPosition{[](const Object& o) { return o.Position(); }, [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Channel kLocalPosition{[](const Object& o) { return o.LocalPosition(); },
                                 [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Channel kScale{[](const Object& o) { return o.LocalScale(); }, [](Object& o, Vec3 v) { o.SetLocalScale(v); }};
constexpr Channel kAngles{[](const Object& o) { return o.Rotation().EulerAngles(); },
                          [](Object& o, Vec3 v) { o.SetRotation(Quat::Euler(v)); }};
constexpr Channel kLocalAngles{[](const Object& o) { return o.LocalRotation().EulerAngles(); },
                               [](Object& o, Vec3 v) { o.SetLocalRotation(Quat::Euler(v)); }};

// `path` gives the value from the start value and the share.
template <class Path>
Tween Drive(Object& object, Channel channel, float duration, Path path) {
    // The start value is read when the tween begins, and each update sets the whole value from it,
    // so of two tweens on one channel the one that updates later wins. `object` is held by
    // reference; the rest is copied, because the tween outlives this call.
    return Custom(object, duration, [=, &object]() -> Apply {
        return [=, &object, from = channel.get(object)](float share) { channel.set(object, path(from, share)); };
    });
}

// Exact at both ends, and free to overshoot.
template <class T>
T Blend(T from, T to, float share) {
    // `from + (to - from) * share` could miss `to` by a rounding error at share 1. A share of 1.1
    // from 0 to 10 gives 11.
    return from * (1 - share) + to * share;
}

Tween Straight(Object& object, Channel channel, Vec3 to, float duration) {
    return Drive(object, channel, duration, [to](Vec3 from, float share) { return Blend(from, to, share); });
}

Tween AlongAxis(Object& object, Channel channel, float Vec3::* axis, float to, float duration) {
    return Drive(object, channel, duration, [=, &object](Vec3 from, float share) {
        // Read anew at each update, so that the other two coordinates keep what others have given
        // them; `from` serves this axis alone.
        Vec3 value = channel.get(object);
        value.*axis = Blend(from.*axis, to, share);
        return value;
    });
}

Tween Hop(Object& object, Channel channel, Vec3 to, float height, int jumps, float duration) {
    const auto path = [=](Vec3 from, float share) {
        // How far the current arc has come, 0..1. With 2 jumps a share of 0.25 gives phase 0.5,
        // the top of the first arc, where 4 * 0.5 * 0.5 makes the full height. From share 1 on the
        // arc is flat, so an overshooting ease does not begin another hop.
        const float phase = share >= 1 ? 0 : Repeat(share * float(std::max(jumps, 1)), 1);
        return Blend(from, to, share) + Vec3::Up() * (4 * height * phase * (1 - phase));
    };
    // The default ease would hurry the first arcs and drag out the last; a caller can still set
    // another.
    return Drive(object, channel, duration, path).SetEase(Ease::Linear);
}

Tween Turn(Object& object, Channel channel, Vec3 to, float duration) {
    return Drive(object, channel, duration, [to](Vec3 from, float share) {
        // From 350 to 10 the difference is 20, so the angle runs on to 370, the same rotation as
        // 10, instead of going back by 340.
        return from + Vec3{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)} * share;
    });
}

// Visits a series of fading offsets from the start value, and ends back on it.
template <class Offset>
Tween Wobble(Object& object, Channel channel, float duration, int vibrato, Offset offsetOf) {
    // At least 2, since the first and last offsets are the resting place and something must lie
    // between them. A `vibrato` of 10 over 0.5 seconds gives 5.
    const int swings = std::max(int(float(vibrato) * duration), 2);
    std::vector<Vec3> offsets(swings + 1);
    // Worked out once, when the tween is made, so repeated plays take the same course. With 5
    // swings the factors are 1, 0.8, 0.6 and 0.4; entries 0 and 5 stay at rest.
    for (int i = 1; i < swings; ++i) offsets[i] = offsetOf(i) * (1 - float(i - 1) / float(swings));
    const auto path = [=](Vec3 from, float share) {
        const float place = Clamp01(share) * float(swings);
        // At share 1 `place` equals `swings`; the limit keeps `i + 1` inside the list and lands on
        // the last offset. Shares beyond 0..1 are already clamped above.
        const int i = std::min(int(place), swings - 1);
        return from + Blend(offsets[i], offsets[i + 1], Evaluate(Ease::OutQuad, place - float(i)));
    };
    return Drive(object, channel, duration, path).SetEase(Ease::Linear);
}

Tween Punch(Object& object, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    // A punch of 10 with elasticity 0.5 and 5 swings visits 10, -4, 6, -2 and 0. With elasticity 0
    // the even steps return to the start.
    return Wobble(object, channel, duration, vibrato, [=](int i) { return i % 2 == 1 ? punch : punch * -elasticity; });
}

Tween Shake(Object& object, Channel channel, Vec3 strength, float duration, int vibrato) {
    // Shared by all shakes, so each draws on from where the one before it stopped.
    static RandomStream jitter;
    return Wobble(object, channel, duration, vibrato, [=](int i) {
        // x and z keep at least 0.4 of their size and so change sides at each swing; y may fall on
        // either side.
        const Vec3 size{jitter.Range(0.4f, 1.f), jitter.Range(-1.f, 1.f), jitter.Range(0.4f, 1.f)};
        return strength * size * (i % 2 == 1 ? 1.f : -1.f);
    });
}

}  // namespace

Tween Number(const Entity& target, float from, float to, float duration, std::function<void(float)> set) {
    return Custom(target, duration, [=]() -> Apply { return [=](float share) { set(Blend(from, to, share)); }; });
}

Tween Delay(const Entity& target, float seconds) {
    return Custom(target, seconds, nullptr);
}
Tween Timeline(const Entity& target) {
    return Custom(target, 0, nullptr);
}

Tween Move(Object& object, Vec3 to, float duration) {
    return Straight(object, kPosition, to, duration);
}
Tween MoveLocal(Object& object, Vec3 to, float duration) {
    return Straight(object, kLocalPosition, to, duration);
}
Tween MoveY(Object& object, float to, float duration) {
    return AlongAxis(object, kPosition, &Vec3::y, to, duration);
}

Tween MoveLocalX(Object& object, float to, float duration) {
    return AlongAxis(object, kLocalPosition, &Vec3::x, to, duration);
}

Tween MoveLocalY(Object& object, float to, float duration) {
    return AlongAxis(object, kLocalPosition, &Vec3::y, to, duration);
}

Tween Jump(Object& object, Vec3 to, float height, int jumps, float duration) {
    return Hop(object, kPosition, to, height, jumps, duration);
}

Tween JumpLocal(Object& object, Vec3 to, float height, int jumps, float duration) {
    return Hop(object, kLocalPosition, to, height, jumps, duration);
}

Tween Scale(Object& object, Vec3 to, float duration) {
    return Straight(object, kScale, to, duration);
}
Tween Rotate(Object& object, Vec3 to, float duration) {
    return Turn(object, kAngles, to, duration);
}
Tween RotateLocal(Object& object, Vec3 to, float duration) {
    return Turn(object, kLocalAngles, to, duration);
}

Tween RotateBy(Object& object, Vec3 degrees, float duration) {
    // Takes no shortest way: 720 degrees are at 360 when the share is 0.5, and make two full
    // turns.
    return Drive(object, kLocalAngles, duration, [degrees](Vec3 from, float share) { return from + degrees * share; });
}

Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, kScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Works in local space, so a moving parent still carries the object along.
    return Punch(object, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Object& object, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Punch(object, kLocalAngles, degrees, duration, vibrato, elasticity);
}

Tween ShakePosition(Object& object, Vec3 strength, float duration, int vibrato) {
    return Shake(object, kLocalPosition, strength, duration, vibrato);
}

Tween ShakeRotation(Object& object, Vec3 degrees, float duration, int vibrato) {
    return Shake(object, kLocalAngles, degrees, duration, vibrato);
}

Tween ShakeScale(Object& object, Vec3 strength, float duration, int vibrato) {
    return Shake(object, kScale, strength, duration, vibrato);
}

}  // namespace engine::tween
