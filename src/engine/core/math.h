// Vectors, rotations and colours. Space is left-handed: y is up, +z is away from the camera, +x is to its right.
// Angles are in degrees. Blend factors clamp to 0..1, and a zero vector normalises to zero.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
// Does not extrapolate: Lerp(10, 20, 1.5) is 20.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Where `value` lies between a and b, as 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    // b may lie below a: for a = 10, b = 0 and value 4 this is -6 / -10 = 0.6.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
// Lands on `to` without overshooting: from 0 to 10 by 3 gives 3, 6, 9, 10. The step must not be
// negative, as clamp needs ordered bounds.
constexpr float MoveTowards(float from, float to, float step) {
    return from + std::clamp(to - from, -step, step);
}
// `value` wrapped into 0..length.
inline float Repeat(float value, float length) {
    // floor makes negative values wrap upwards: -90 in 360 is -90 + 360 = 270. The length must not
    // be 0.
    return value - std::floor(value / length) * length;
}
// The shortest signed turn between two angles.
inline float DeltaAngle(float from, float to) {
    // From 350 to 10: -340 + 180 = -160 wraps to 200, less 180 gives 20. An exact half turn comes
    // out as -180.
    return Repeat(to - from + 180, 360) - 180;
}
// Halves go to the even neighbour. Values beyond the range of an int saturate, and NaN gives 0.
int RoundToInt(float value);
// Rounds down, also below zero: -0.5 gives -1, where a cast would give 0.
int FloorToInt(float value);
int CeilToInt(float value);

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    // Multiplies axis by axis; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact, without tolerance, so two results that should agree may differ in their last bits.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vec2 Normalized() const {
        const float length = Length();
        // Lengths up to 1e-5 count as zero, so a caller that needs a direction must expect a zero
        // vector.
        return length > 1e-5f ? *this / length : Vec2{};
    }
    // (3, 4) clamped to 2 becomes (1.2, 1.6); a shorter vector is returned unchanged.
    Vec2 ClampedTo(float length) const { return Length() > length ? Normalized() * length : *this; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 Zero() { return {}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec3{};
    }
    Vec3 ClampedTo(float length) const { return Length() > length ? Normalized() * length : *this; }
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }
    // The projection onto the ground plane, not normalised: (3, 4, 0) has length 5, but 3 when
    // flat.
    constexpr Vec3 Flat() const { return WithY(0); }
    constexpr Vec2 XY() const { return {x, y}; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Cross(Right(), Up()) is Forward(); swapping the arguments flips the sign.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Spares the square root; compare it with a squared radius.
constexpr float DistanceSquared(Vec3 a, Vec3 b) {
    return (a - b).LengthSquared();
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    // The last step returns `to` itself, so repeated calls arrive exactly instead of circling it
    // through rounding.
    return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}
// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

// A rotation as a unit quaternion: x, y, z are the axis times the sine of half the angle, and w is
// its cosine. The default turns nothing. Inverse and the product with a vector rely on unit
// length.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat AngleAxis(float degrees, Vec3 axis);
    // Turns about z, then x, then y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    // The rotation that turns +z to `forward`; `fallback` when `forward` is zero.
    static Quat LookRotation(Vec3 forward, Quat fallback);
    static Quat LookRotation(Vec3 forward) { return LookRotation(forward, {}); }

    // The right-hand rotation is applied first, so a parent's stands on the left. Swapping the two
    // generally gives another rotation.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Gives the same as q * v * inverse(q) with two cross products. For 90 degrees about y, +z
    // gives t = (1.414, 0, 0), and the sum (0, 0, 1) + (1, 0, 0) + (0, 0, -1) is +x.
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 t = Cross(axis, v) * 2;
        return v + t * w + Cross(axis, t);
    }
    // Compares components, so q and -q differ here although they turn alike; Angle gives 0 for
    // them, up to rounding.
    constexpr bool operator==(const Quat&) const = default;

    // Negating the axis turns back by the same angle; a quaternion of another length would need a
    // division too.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    // Each angle in 0..360.
    Vec3 EulerAngles() const;
};

// Blends the components and normalises, so the turning speed varies slightly over t; Slerp turns
// at an even rate.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// A place, a rotation and a size. Composing two keeps no shear.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();

    // Scale, then rotation, then position: at x = 10 with scale 2 and no rotation, local x = 1
    // lands at 12.
    constexpr Vec3 TransformPoint(Vec3 local) const { return position + rotation * (local * scale); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    // The parent stands on the left. Scales multiply axis by axis regardless of the child's
    // rotation, so under an uneven parent scale a turned child's points differ from applying both
    // poses in turn.
    constexpr Pose operator*(const Pose& child) const {
        return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
    }
};

// a / b on each axis, and 0 where b is 0.
Vec3 SafeDivide(Vec3 a, Vec3 b);

// sRGB, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Reads 0xRRGGBB: 0xFF8000 gives r = 1, g = 128 / 255 = 0.502 and b = 0. Higher bits are
    // ignored.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // A tint: white leaves the other colour as it is, and alphas multiply too.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Blends the stored sRGB values, alpha included, without converting to linear light.
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
