// Places on the navigation mesh, for whatever is spawned or dropped, and small helpers for directions.
#pragma once

#include "game/prelude.h"

namespace game {

namespace VectorUtils {

// A random walkable point around `origin`, or `origin` itself when there is none.
Vec3 GetRandomPos(Vec3 origin, float radius);
// The walkable point nearest to sourcePos + dir, sought further and further along `dir`; failing that, the sum itself.
Vec3 GetRandomPosSourceDir(Vec3 sourcePos, Vec3 dir, float radius);
// The walkable point nearest to dir / 2, or that point itself.
Vec3 GetRandomPosDir(Vec3 dir, float radius);

}  // namespace VectorUtils

// Turns counter-clockwise.
Vec2 Rotate(Vec2 vector, float degrees);
bool IsTransformLookingAt(const Object& object, Vec3 position, float maxAngleForLooking);
Vec2 GetRandomPointInRect(Vec2 min, Vec2 max);

}  // namespace game
