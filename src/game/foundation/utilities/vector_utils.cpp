#include "game/foundation/utilities/vector_utils.h"

#include "engine/navigation/nav_surface.h"

namespace game {
namespace {

constexpr int kTries = 98;

}  // namespace

Vec3 VectorUtils::GetRandomPos(Vec3 origin, float radius) {
    for (int i = 0; i < kTries; ++i) {
        if (const auto found = SampleNavMesh(origin + Random.InsideUnitSphere() * radius, radius)) return *found;
    }
    return origin;
}

Vec3 VectorUtils::GetRandomPosSourceDir(Vec3 sourcePos, Vec3 dir, float radius) {
    for (int i = 0; i < kTries; ++i) {
        if (const auto found = SampleNavMesh(sourcePos + dir * (1 + 0.1f * float(i)), radius)) return *found;
    }
    return sourcePos + dir;
}

Vec3 VectorUtils::GetRandomPosDir(Vec3 dir, float radius) {
    return SampleNavMesh(dir / 2, radius).value_or(dir / 2);
}

Vec2 Rotate(Vec2 vector, float degrees) {
    const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

bool IsTransformLookingAt(const Object& object, Vec3 position, float maxAngleForLooking) {
    return Angle(object.Forward(), position - object.Position()) < maxAngleForLooking;
}

Vec2 GetRandomPointInRect(Vec2 min, Vec2 max) {
    return {Random.Range(min.x, max.x), Random.Range(min.y, max.y)};
}

}  // namespace game
