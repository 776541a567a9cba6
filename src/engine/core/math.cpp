/*
 * Implements the rounding, angle and rotation functions that need more than plain arithmetic.
 * Angles come in and go out in degrees and are radians in between. Blends take the shorter way
 * round, since a quaternion and its negative are the same rotation, and end in a normalisation.
 */
#include "engine/core/math.h"

#include <climits>

namespace engine {
namespace {

int Saturate(float whole) {
    // Clamped as a double, because INT_MAX as a float rounds up to 2147483648, already out of
    // range.
    return std::isnan(whole) ? 0 : int(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// The weights need not add up to 1, which is why Slerp can leave out the usual division by a sine.
Quat Mix(Quat a, float weightA, Quat b, float weightB) {
    return Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB}
        .Normalized();
}

}  // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = a.Length() * b.Length();
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths < 1e-12f ? 0 : std::acos(std::clamp(Dot(a, b) / lengths, -1.f, 1.f)) * kRadToDeg;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float half = degrees * kDegToRad / 2;
    const Vec3 v = axis.Normalized() * std::sin(half);
    return Quat{v.x, v.y, v.z, std::cos(half)}.Normalized();
}

Quat Quat::Euler(Vec3 degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quat Quat::LookRotation(Vec3 forward, Quat fallback) {
    const Vec3 unit = forward.Normalized();
    if (unit == Vec3::Zero()) return fallback;
    // Positive pitch turns +z downwards, hence the minus: straight up gives -90.
    const float pitch = -std::atan2(unit.y, unit.Flat().Length());
    return Euler(pitch * kRadToDeg, std::atan2(unit.x, unit.z) * kRadToDeg, 0);
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-6f ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

Vec3 Quat::EulerAngles() const {
    const float sinPitch = 2 * (w * x - y * z);
    Vec3 radians;
    if (std::abs(sinPitch) > 0.999999f) {
        // Straight up or down, yaw and roll turn about the same axis: give it all to the yaw.
        radians = {std::copysign(kPi / 2, sinPitch), std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z)), 0};
    } else {
        radians = {std::asin(sinPitch), std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)),
                   std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z))};
    }
    // -90 degrees becomes 270. Tiny angles snap to 0, or a slightly negative one would come out as
    // 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    return Mix(a, 1 - t, b, Dot(a, b) < 0 ? -t : t);
}

Quat Slerp(Quat a, Quat b, float t) {
    const float cosine = Dot(a, b);
    // Within about 3.6 degrees both sines near 0, and equal rotations would mix to nothing.
    if (std::abs(cosine) > 0.9995f) return Lerp(a, b, t);
    t = Clamp01(t);
    const float angle = std::acos(std::abs(cosine));
    return Mix(a, std::sin((1 - t) * angle), b, std::copysign(std::sin(t * angle), cosine));
}

float Angle(Quat a, Quat b) {
    // The dot product is the cosine of half the angle; its absolute value keeps the result within
    // 0..180.
    return 2 * std::acos(std::min(std::abs(Dot(a, b)), 1.f)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For 90 degrees apart and 30 allowed, t is 1/3. Equal rotations return early unless
    // maxDegrees is negative.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Pose::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse order: position, rotation, scale.
    return SafeDivide(rotation.Inverse() * (world - position), scale);
}

Vec3 SafeDivide(Vec3 a, Vec3 b) {
    const auto divide = [](float top, float bottom) { return std::abs(bottom) < 1e-8f ? 0 : top / bottom; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace engine
