/*
 * Converts between world, viewport and screen points, tests balls against the view and builds the
 * matrix for drawing. All of it rests on HalfExtent, the size of the picture at distance 1, and
 * Lift, which moves the picture up when it grows for a covered top. The point conversions,
 * IsInView and ViewProjection each apply the lift themselves, so a change to it must be made in
 * all of them alike.
 */
#include "engine/render/camera.h"

#include "engine/content/fields.h"
#include "engine/input/screen.h"

namespace engine {

REGISTER_COMPONENT(Camera);

namespace {

// How much more the picture shows on this screen than on one as wide of the reference's shape.
float Growth(float coveredTop) {
    const float height = Screen::Height() / Screen::UnitScale(), width = Screen::Width() / Screen::UnitScale();
    // The first ratio makes up for the covered strip, and the second stops the growth at the width
    // to spare. At height 2000 with 400 covered it is 2000 / 1600 = 1.25, if the screen is at
    // least 1.25 times as wide as the reference.
    return std::max(1.f, std::min(height / std::max(height - coveredTop, 1.f), width / Screen::kReference.x));
}

}  // namespace

void Camera::Describe(Fields& fields) {
    BIND_FIELDS(fields, fieldOfView, coveredTop, nearDistance, farDistance);
}

Vec2 Camera::HalfExtent() const {
    // The field of view spans the reference height, so a taller screen gets a larger extent from
    // the same tangent per pixel.
    const float perPixel = std::tan(fieldOfView / 2 * kDegToRad) / (Screen::kReference.y * Screen::UnitScale());
    return Vec2{Screen::Width(), Screen::Height()} * perPixel * Growth(coveredTop);
}

float Camera::Lift() const {
    const float growth = Growth(coveredTop);
    // Keeps the lower edge where it was without growth. At growth 1.25 the lift is 0.2, and the
    // edge lies at (-1 + 0.2) * 1.25 = -1 old half heights.
    return (growth - 1) / growth;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    constexpr float kLeastDepth = 1e-4f;
    const Vec3 local = Rotation().Inverse() * (world - Position());
    // Keeps the division finite for a point level with the camera; the z given back is still the
    // true one. Behind the camera the extent turns negative and mirrors x and y, which
    // ViewportToWorldPoint undoes with the same negative z.
    const Vec2 half = HalfExtent() * (std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z);
    return {(local.x / half.x + 1) / 2, (local.y / half.y - Lift() + 1) / 2, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3{Screen::Width(), Screen::Height(), 1};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 half = HalfExtent();
    return Position() +
           Rotation() * Vec3{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1 + Lift()) * half.y, 1} * viewport.z;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({screen.x / Screen::Width(), screen.y / Screen::Height(), screen.z});
}

Vec3 Camera::ScreenPointToDirection(Vec2 screen) const {
    return (ScreenToWorldPoint({screen.x, screen.y, 1}) - Position()).Normalized();
}

bool Camera::IsInView(Vec3 centre, float radius) const {
    const Vec3 local = Rotation().Inverse() * (centre - Position());
    const Vec2 half = HalfExtent();
    // Whether the ball reaches the near side of the plane through the camera whose slope against the axis is given.
    const auto isWithin = [&](float side, float slope) {
        // The root turns the sideways gap into a distance square to the plane. With slope 0.5, z
        // 10 and radius 1, the ball still counts up to side 5 + 1.118.
        return side - slope * local.z <= radius * std::sqrt(1 + slope * slope);
    };
    const float lift = Lift() * half.y;
    return local.z + radius >= nearDistance && local.z - radius <= farDistance && isWithin(local.x, half.x) &&
           isWithin(-local.x, half.x) && isWithin(local.y, half.y + lift) && isWithin(-local.y, half.y - lift);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent();
    const float depth = farDistance - nearDistance;
    Mat4 matrix;
    const auto setRow = [&](int row, Vec3 axis, float offset) {
        matrix[row] = axis.x;
        matrix[4 + row] = axis.y;
        // Matrices are stored by column, so the entries of one row lie four apart.
        matrix[8 + row] = axis.z;
        matrix[12 + row] = offset - Dot(axis, Position());
    };
    setRow(0, GetObject().Right() / half.x, 0);
    // After the division by w, this subtracts the lift from y, just as WorldToViewportPoint does.
    setRow(1, GetObject().Up() / half.y - Forward() * Lift(), 0);
    // Maps the near distance to -1 and the far one to 1 after the division by w. For 2 and 400, a
    // point at 2 gives (402 * 2 - 1600) / 398 = -2, and -2 / 2 = -1.
    setRow(2, Forward() * ((farDistance + nearDistance) / depth), -2 * farDistance * nearDistance / depth);
    setRow(3, Forward(), 0);
    return matrix;
}

}  // namespace engine
