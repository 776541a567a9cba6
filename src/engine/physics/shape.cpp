/*
 * Does the geometry of a Shape, which is a turned box, possibly flat or shrunk to a line or point,
 * with `radius` added all round. Touches settles round, upright pairs by testing one point against
 * a grown shape, and leaves the rest to Bullet's distance search. Enter moves the ray into the
 * shape's own space and traces it against a box or a capsule.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// How far a point, given from a box's centre, lies outside that box on each axis.
Vec3 Beyond(Vec3 point, Vec3 halfSize) {
    const Vec3 gap = Abs(point) - halfSize;
    return {std::max(gap.x, 0.f), std::max(gap.y, 0.f), std::max(gap.z, 0.f)};
}

bool IsUpright(const Shape& shape) {
    // A turn about y alone leaves x and z of the quaternion at 0.
    return std::abs(shape.rotation.x) + std::abs(shape.rotation.z) < kTiny;
}

// A sphere or a standing capsule: the same whichever way an upright neighbour is turned.
bool IsRound(const Shape& shape) {
    return shape.halfSize.x == 0 && shape.halfSize.z == 0 && (shape.halfSize.y == 0 || IsUpright(shape));
}

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

struct BulletBox {
    explicit BulletBox(const Shape& shape)
        : box(ToBullet(shape.halfSize)),
          pose({shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w}, ToBullet(shape.center)) {
        // Touches accounts for the radius itself, so Bullet must not add a margin on top.
        box.setMargin(0);
    }

    btBoxShape box;
    btTransform pose;
};

float GapBetweenBoxes(const Shape& a, const Shape& b) {
    const BulletBox first(a), second(b);
    btGjkEpaSolver2::sResults result;
    const bool isApart = btGjkEpaSolver2::Distance(&first.box, first.pose, &second.box, second.pose,
                                                   ToBullet(b.center - a.center), result);
    // Bullet gives no separation for boxes that overlap; 0 then passes for any radius.
    return isApart ? result.distance : 0;
}

std::optional<float> EnterBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    // Narrows the stretch of ray that lies between the faces of each axis in turn. From x = -3
    // along +x with half size 1, the x faces give 2 and 4, so it enters at 2.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (float Vec3::* axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        // Parallel to these faces, the ray never crosses them: it is between them all along or not
        // at all.
        if (std::abs(direction.*axis) < kTiny) {
            if (std::abs(origin.*axis) > halfSize.*axis) return std::nullopt;
            continue;
        }
        const float low = (-(halfSize.*axis) - origin.*axis) / direction.*axis;
        const float high = (halfSize.*axis - origin.*axis) / direction.*axis;
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Where origin + t * direction first comes within `radius` of zero. Negative when that is behind the origin.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
    // `a` is below 1 when the caller has flattened the direction; dividing by it keeps the result
    // in distance along the full ray.
    const float a = direction.LengthSquared(), b = Dot(origin, direction);
    const float discriminant = b * b - a * (origin.LengthSquared() - radius * radius);
    // With almost no length the flattened ray is vertical and never meets the cylinder's side.
    if (a < kTiny || discriminant < 0) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

std::optional<float> EnterCapsule(Vec3 origin, Vec3 direction, float halfLength, float radius) {
    // Where the ray meets the endless cylinder tells which of the three pieces it can hit.
    const std::optional<float> side = EnterBall(origin.Flat(), direction.Flat(), radius);
    // Without a side hit this is the origin's own height, which picks the cap on that side.
    const float height = origin.y + direction.y * std::max(side.value_or(0), 0.f);
    // An empty optional compares below any number, so a miss fails here too.
    if (side >= 0.f && std::abs(height) <= halfLength) return side;
    const std::optional<float> cap =
        EnterBall(origin - Vec3{0, std::copysign(halfLength, height), 0}, direction, radius);
    return cap >= 0.f ? cap : std::nullopt;
}

}  // namespace

Vec3 Shape::Reach() const {
    if (IsRound(*this)) return halfSize + Vec3::One() * radius;
    // Adds up what each turned half axis covers: half sizes 2, 1, 1 turned a quarter about y reach
    // 1, 1, 2.
    return Abs(rotation * Vec3{halfSize.x, 0, 0}) + Abs(rotation * Vec3{0, halfSize.y, 0}) +
           Abs(rotation * Vec3{0, 0, halfSize.z}) + Vec3::One() * radius;
}

bool Shape::Contains(Vec3 point) const {
    return Beyond(rotation.Inverse() * (point - center), halfSize).LengthSquared() <= radius * radius;
}

bool Shape::Touches(const Shape& other) const {
    // Nearly every pair is a standing body and something upright, which needs no search.
    if (IsRound(other) && (IsUpright(*this) || other.halfSize.y == 0)) {
        // Growing this shape by the other's size turns the other into a point. A ball of radius
        // 0.5 centred 1.4 from the middle of a box of half size 1 is 0.4 outside it, so they
        // touch.
        return Shape{center, rotation, halfSize + other.halfSize, radius + other.radius}.Contains(other.center);
    }
    // The swapped call meets the condition above, so it goes no deeper.
    if (IsRound(*this) && (IsUpright(other) || halfSize.y == 0)) return other.Touches(*this);
    return GapBetweenBoxes(*this, other) <= radius + other.radius;
}

std::optional<float> Shape::Enter(Vec3 origin, Vec3 direction) const {
    if (Contains(origin)) return std::nullopt;
    const Quat toLocal = rotation.Inverse();
    origin = toLocal * (origin - center);
    // Turning keeps lengths, so the distance found in local space holds in the world as well.
    direction = toLocal * direction;
    return radius > 0 ? EnterCapsule(origin, direction, halfSize.y, radius) : EnterBox(origin, direction, halfSize);
}

}  // namespace engine
