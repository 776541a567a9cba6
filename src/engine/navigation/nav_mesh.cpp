/*
 * Builds a tiled navigation mesh with Recast and answers questions about it with Detour. Bake
 * turns the ground's triangles into one compact heightfield per tile and keeps it, so that later
 * changes need no triangles. Obstacles are only listed, and the tiles they touch marked stale;
 * RebuildStaleTiles then cuts them out of the kept ground and replaces those tiles in the mesh.
 * Slide, IsInPlainSight and FindPath need a mesh and a starting polygon from it. A higher version_
 * tells agents that the polygons they hold may be gone.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kCellSize = 0.5f;
constexpr float kCellHeight = 0.05f;
constexpr int kTileCells = 64;
// 64 cells of 0.5 make a tile 32 units wide.
constexpr float kTileSize = kTileCells * kCellSize;
// A tile looks this many cells beyond its margin, so that it agrees with its neighbours about their common edge.
constexpr int kBorderCells = 3;
// In cells of height: ground needs 40 * 0.05 = 2 units of free space above it, and steps of up to
// 16 * 0.05 = 0.8 units can be climbed.
constexpr int kHeadroomCells = 40;
constexpr int kClimbCells = 16;
// In cells, so a simplified outline may stray 0.6 units from the true one.
constexpr float kMaxEdgeError = 1.2f;
constexpr int kMaxPolygonsPerTile = 512;
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathLength = 256;

template <auto Allocate, auto Free>
auto MakeOwned() {
    // The library's own free function is the deleter, since memory from its allocator has to go
    // back the same way.
    return std::unique_ptr<std::remove_pointer_t<decltype(Allocate())>, decltype(Free)>(Allocate(), Free);
}

// The libraries take a point as three floats in a row.
const float* Floats(const Vec3& point) {
    // Relies on Vec3 being exactly x, y and z as floats without padding. Arrays of Vec3 are passed
    // on the same way.
    return reinterpret_cast<const float*>(&point);
}
float* Floats(Vec3& point) {
    return reinterpret_cast<float*>(&point);
}

}  // namespace

struct NavMesh::Tile {
    // Compares x and z only, so height plays no part. For a box that reaches 1 unit and a border
    // of 2.5, the centres may be 16 + 1 + 2.5 = 19.5 apart on each axis.
    bool Meets(const Shape& box, float border) const {
        const Vec3 offset = box.center - (corner + Vec3::One() * (kTileSize / 2));
        const Vec3 reach = box.Reach() + Vec3::One() * (kTileSize / 2 + border);
        return std::abs(offset.x) <= reach.x && std::abs(offset.z) <= reach.z;
    }

    int column, row;
    Vec3 corner;
    // The ground without a mesh built from it yet. Bake drops a tile where this stays null, so
    // Rebuild can use it unchecked.
    decltype(MakeOwned<rcAllocCompactHeightfield, rcFreeCompactHeightfield>()) ground{nullptr, nullptr};
    // True from the start, so that the rebuild at the end of Bake builds each tile once.
    bool isStale = true;
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

NavMesh& NavMesh::Get() {
    static NavMesh mesh;
    return mesh;
}

float NavMesh::Border() const {
    return float(marginCells_ + kBorderCells) * kCellSize;
}

// Obstacles stay listed, so those added before a bake are cut out of the next mesh too.
void NavMesh::Clear() {
    mesh_.reset();
    tiles_.clear();
    hasStaleTiles_ = false;
    ++version_;
}

void NavMesh::Release(const Entity& baker) {
    // A baker whose mesh has since been replaced by another's must not clear the new one.
    if (baker_ == &baker) Clear();
}

void NavMesh::Bake(const Entity& baker, std::span<const Vec3> corners, float margin) {
    Clear();
    baker_ = &baker;
    // Rounded up to whole cells: a margin of 1.2 is 2.4 cells, so 3, which keeps agents 1.5 units
    // off the edges.
    marginCells_ = CeilToInt(margin / kCellSize);
    if (corners.empty()) return;

    Vec3 low, high;
    rcCalcBounds(Floats(corners[0]), int(corners.size()), Floats(low), Floats(high));
    // Heights are rounded up to whole cells; this puts the lowest ground just below such a step.
    low.y -= kCellHeight * 0.999f;
    // Ground 70 units wide gets columns at 0, 32 and 64; at exactly 64 units two are enough.
    for (int row = 0; low.z + float(row) * kTileSize < high.z; ++row) {
        for (int column = 0; low.x + float(column) * kTileSize < high.x; ++column) {
            Tile tile{column, row, low + Vec3{float(column), 0, float(row)} * kTileSize};
            Rasterise(tile, corners, low.y, high.y + kCellHeight);
            if (tile.ground) tiles_.push_back(std::move(tile));
        }
    }

    // There is room for just as many tiles as have ground, so a rebuilt tile must give up its old
    // place first.
    const dtNavMeshParams layout{{low.x, low.y, low.z}, kTileSize, kTileSize, int(tiles_.size()), kMaxPolygonsPerTile};
    mesh_ = std::make_unique<dtNavMesh>();
    // Detour packs tile and polygon numbers into one reference, and init fails when too few bits
    // are left.
    if (dtStatusFailed(mesh_->init(&layout)) || dtStatusFailed(query_.init(mesh_.get(), kMaxSearchNodes))) {
        LogError("The ground is too large for a navigation mesh");
        return Clear();
    }
    RebuildStaleTiles();
}

void NavMesh::Rasterise(Tile& tile, std::span<const Vec3> corners, float low, float high) const {
    // Widened sideways by the border, while the height range is the same for each tile, so that
    // heights round alike on both sides of an edge.
    const Vec3 from = (tile.corner - Vec3::One() * Border()).WithY(low);
    const Vec3 to = (tile.corner + Vec3::One() * (kTileSize + Border())).WithY(high);
    // A margin of 2 cells gives 64 + 2 * (2 + 3) = 74 cells a side.
    const int cells = kTileCells + 2 * (marginCells_ + kBorderCells);
    // Three corners in a row make one triangle, and each counts as walkable, however steep.
    const std::vector<unsigned char> areas(corners.size() / 3, RC_WALKABLE_AREA);

    rcContext context(false);
    const auto field = MakeOwned<rcAllocHeightfield, rcFreeHeightField>();
    auto ground = MakeOwned<rcAllocCompactHeightfield, rcFreeCompactHeightfield>();
    // Stops at the first step that fails or finds nothing, and then tile.ground stays null.
    const bool hasGround =
        rcCreateHeightfield(&context, *field, cells, cells, Floats(from), Floats(to), kCellSize, kCellHeight) &&
        rcRasterizeTriangles(&context, Floats(corners[0]), areas.data(), int(areas.size()), *field, kClimbCells) &&
        rcGetHeightFieldSpanCount(&context, *field) > 0 &&
        rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *ground);
    if (hasGround) tile.ground = std::move(ground);
}

void NavMesh::AddObstacle(const Entity& owner, const Shape& box) {
    obstacles_.push_back({&owner, box});
    MarkStale(box);
}

void NavMesh::RemoveObstacle(const Entity& owner) {
    std::erase_if(obstacles_, [&](const Obstacle& obstacle) {
        // The box has to be marked here, before erase_if drops it. An owner's boxes all go
        // together.
        if (obstacle.owner == &owner) MarkStale(obstacle.box);
        return obstacle.owner == &owner;
    });
}

void NavMesh::MarkStale(const Shape& box) {
    for (Tile& tile : tiles_) {
        // Only sets flags, so several changes to one tile cost a single rebuild. The border counts
        // because an obstacle just outside still pushes its margin into the tile.
        if (tile.Meets(box, Border())) tile.isStale = hasStaleTiles_ = true;
    }
}

void NavMesh::RebuildStaleTiles() {
    for (Tile& tile : tiles_) {
        if (std::exchange(tile.isStale, false)) Rebuild(tile);
    }
    hasStaleTiles_ = false;
    ++version_;
}

void NavMesh::Rebuild(Tile& tile) {
    // Detour refuses a second tile in the same place, so the old one goes first.
    mesh_->removeTile(mesh_->getTileRefAt(tile.column, tile.row, 0), nullptr, nullptr);

    rcContext context(false);
    rcCompactHeightfield& ground = *tile.ground;
    // The last build wrote its obstacles, margin and regions into this kept ground. Without the
    // reset, a removed obstacle would leave its hole behind.
    std::fill_n(ground.areas, ground.spanCount, RC_WALKABLE_AREA);
    for (int i = 0; i < ground.spanCount; ++i) ground.spans[i].reg = 0;
    for (const Obstacle& obstacle : obstacles_) {
        const Shape& box = obstacle.box;
        if (!tile.Meets(box, Border())) continue;
        // Any thinner, and it could fall between the cells' centres.
        const float x = std::max(box.halfSize.x, kCellSize), z = std::max(box.halfSize.z, kCellSize);
        std::array<Vec3, 4> outline{{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}};
        for (Vec3& corner : outline) corner = box.center + box.rotation * corner;
        // Marks the outline from the bottom to the top of the field, so a box blocks the ground at
        // whatever height it lies.
        rcMarkConvexPolyArea(&context, Floats(outline[0]), 4, ground.bmin[1], ground.bmax[1], RC_NULL_AREA, ground);
    }

    const auto contours = MakeOwned<rcAllocContourSet, rcFreeContourSet>();
    const auto polygons = MakeOwned<rcAllocPolyMesh, rcFreePolyMesh>();
    // Eroding comes after the obstacles are marked, so they get the margin as well as the outer
    // edges. The regions leave out the border, so the polygons end at the tile's own edge.
    const bool isBuilt = rcErodeWalkableArea(&context, marginCells_, ground) &&
                         rcBuildRegionsMonotone(&context, ground, marginCells_ + kBorderCells, 0, 0) &&
                         rcBuildContours(&context, ground, kMaxEdgeError, 0, *contours) &&
                         rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    // Wholly blocked ground is no error: the tile just stays out of the mesh.
    if (isBuilt && polygons->npolys == 0) return;

    unsigned char* data = nullptr;
    int size = 0;
    if (isBuilt) {
        // Detour's filter passes only polygons that carry an included flag, and Recast leaves the
        // flags at 0.
        std::fill_n(polygons->flags, polygons->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons->verts;
        params.vertCount = polygons->nverts;
        params.polys = polygons->polys;
        params.polyFlags = polygons->flags;
        params.polyAreas = polygons->areas;
        params.polyCount = polygons->npolys;
        params.nvp = polygons->nvp;
        params.tileX = tile.column;
        params.tileY = tile.row;
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);
        // Detour wants this in units, 0.8, where Recast took it in cells.
        params.walkableClimb = kClimbCells * kCellHeight;
        params.cs = kCellSize;
        params.ch = kCellHeight;
        dtCreateNavMeshData(&params, &data, &size);
    }
    if (!data || dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // The mesh owns the data only once addTile succeeds; until then it must be freed here.
        // Freeing null does nothing.
        dtFree(data);
        LogError("The navigation tile at {}, {} could not be built", tile.corner.x, tile.corner.z);
    }
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, Vec3 reach) {
    if (!mesh_) return std::nullopt;
    Version();
    NavPoint found;
    query_.findNearestPoly(Floats(point), Floats(reach), &filter_, &found.polygon, Floats(found.position));
    // Polygon 0 is Detour's sign that nothing lies within reach.
    return found.polygon ? std::optional(found) : std::nullopt;
}

NavPoint NavMesh::Slide(NavPoint from, Vec3 target) const {
    std::array<dtPolyRef, 32> visited;
    int count = 0;
    NavPoint end;
    query_.moveAlongSurface(from.polygon, Floats(from.position), Floats(target), &filter_, Floats(end.position),
                            visited.data(), &count, int(visited.size()));
    // No polygon was visited, as with a reference that is no longer valid, so the agent stays
    // where it is.
    if (count == 0) return from;
    end.polygon = visited[count - 1];
    // moveAlongSurface does not fit the end to the ground's height, so that is looked up after. If
    // the lookup fails, the old height stays.
    float height = from.position.y;
    query_.getPolyHeight(end.polygon, Floats(end.position), &height);
    end.position.y = height;
    return end;
}

bool NavMesh::IsInPlainSight(NavPoint from, Vec3 target) const {
    dtRaycastHit hit{};
    query_.raycast(from.polygon, Floats(from.position), Floats(target), &filter_, 0, &hit);
    // t is the share of the way before a wall; Detour sets it to a huge value when there is none.
    return hit.t >= 1;
}

NavPath NavMesh::FindPath(NavPoint from, NavPoint to) const {
    // Both the polygons and the corners are capped at 256, so a longer way comes back cut short.
    std::array<dtPolyRef, kMaxPathLength> corridor;
    int length = 0;
    query_.findPath(from.polygon, to.polygon, Floats(from.position), Floats(to.position), &filter_, corridor.data(),
                    &length, kMaxPathLength);
    if (length == 0) return {};

    std::array<Vec3, kMaxPathLength> corners;
    int count = 0;
    query_.findStraightPath(Floats(from.position), Floats(to.position), corridor.data(), length, Floats(corners[0]),
                            nullptr, nullptr, &count, kMaxPathLength);
    if (count == 0) return {};
    // If the goal cannot be reached, the corridor ends at the polygon nearest to it, which makes
    // the path partial. The first corner is the start itself and is skipped, unless it is the only
    // one.
    return {corridor[length - 1] == to.polygon ? PathStatus::Complete : PathStatus::Partial,
            {corners.begin() + (count > 1), corners.begin() + count}};
}

}  // namespace engine
