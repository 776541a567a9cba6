// Where agents can walk. The scene has one navigation mesh, baked by a `NavSurface` from every shown `NavGround`; it
// lasts until the next bake or until that surface is removed. A shown `NavObstacle` cuts a hole into it at once.
#pragma once

#include <optional>

#include "engine/render/model.h"

namespace engine {

class NavSurface : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void DestroyStep() override;

    // Takes tens of milliseconds. Agents stay where they are, or step to the nearest ground that is left.
    void Bake();

    bool bakeOnCreation = false;
    // The distance that agents keep from edges and obstacles.
    float margin = 1;
};

// Walkable ground: the triangles of `model`, or else a level rectangle of `size` (x, z) around the object.
class NavGround : public Component {
public:
    void Describe(Fields& fields) override;

    // Adds three corners for each triangle, in the world.
    void AppendTriangles(std::vector<Vec3>& corners) const;

    ModelAsset model;
    Vec2 size;
};

// A box that nobody walks through while it is live, whatever its height. It stays where it was when it became live.
class NavObstacle : public Component {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;
    void DisableStep() override;

    Vec3 center;
    Vec3 size = Vec3::One();
};

// The nearest walkable point, when there is one within `maxDistance`.
std::optional<Vec3> SampleNavMesh(Vec3 point, float maxDistance);
// The corners of the shortest walk, from start to end. Empty when either end is off the mesh or no way leads there.
std::vector<Vec3> FindNavPath(Vec3 from, Vec3 to);

}  // namespace engine
