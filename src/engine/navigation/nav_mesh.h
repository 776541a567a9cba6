// The scene's navigation mesh. It is cut into tiles that each keep their rasterised ground, so an obstacle costs only
// the outlines of the few tiles under it. Only the navigation code itself uses it.
#pragma once

#include <DetourNavMeshQuery.h>

#include <memory>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/shape.h"

struct rcCompactHeightfield;

namespace engine {

struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    // Without the start.
    std::vector<Vec3> corners;
};

class NavMesh {
public:
    static NavMesh& Get();
    ~NavMesh();

    // Three corners make a triangle.
    void Bake(const Entity& baker, std::span<const Vec3> corners, float margin);
    // Drops the mesh when this is who baked it.
    void Release(const Entity& baker);
    void AddObstacle(const Entity& owner, const Shape& box);
    void RemoveObstacle(const Entity& owner);

    // Changes with the mesh; polygons found under an older version mean nothing. Asking carries out pending changes.
    uint32_t Version() {
        if (hasStaleTiles_) RebuildStaleTiles();
        return version_;
    }

    // Searches a box of `reach` to each side.
    std::optional<NavPoint> Nearest(Vec3 point, Vec3 reach);
    // Goes toward `target` as far as the edges allow.
    NavPoint Slide(NavPoint from, Vec3 target) const;
    bool IsInPlainSight(NavPoint from, Vec3 target) const;
    NavPath FindPath(NavPoint from, NavPoint to) const;

private:
    struct Tile;
    struct Obstacle {
        Handle<const Entity> owner;
        Shape box;
    };

    NavMesh();
    void Clear();
    void Rasterise(Tile& tile, std::span<const Vec3> corners, float low, float high) const;
    void MarkStale(const Shape& box);
    void RebuildStaleTiles();
    void Rebuild(Tile& tile);
    float Border() const;

    Handle<const Entity> baker_;
    std::unique_ptr<dtNavMesh> mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::vector<Tile> tiles_;
    std::vector<Obstacle> obstacles_;
    int marginCells_ = 0;
    uint32_t version_ = 1;
    bool hasStaleTiles_ = false;
};

}  // namespace engine
