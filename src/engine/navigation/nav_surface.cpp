/*
 * Feeds the scene's ground and obstacles to the one shared `NavMesh` and answers walking questions
 * from it. A bake gathers world-space corners from the enabled grounds into a single list and
 * hands it over with the surface as owner. Obstacles come and go with their enable and disable
 * steps.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/render/model_data.h"
#include "engine/scene/scene.h"

namespace engine {

REGISTER_COMPONENT(NavSurface);
REGISTER_COMPONENT(NavGround);
REGISTER_COMPONENT(NavObstacle);

void NavSurface::Describe(Fields& fields) {
    BIND_FIELDS(fields, bakeOnCreation, margin);
}

void NavSurface::CreationStep() {
    if (bakeOnCreation) Bake();
}

void NavSurface::DestroyStep() {
    NavMesh::Get().Release(*this);
}

void NavSurface::Bake() {
    std::vector<Vec3> corners;
    for (const NavGround* ground : FindAllInScene<NavGround>()) {
        if (ground->IsEnabled()) ground->AppendTriangles(corners);
    }
    NavMesh::Get().Bake(*this, corners, margin);
}

void NavGround::Describe(Fields& fields) {
    BIND_FIELDS(fields, model, size);
}

void NavGround::AppendTriangles(std::vector<Vec3>& corners) const {
    const Pose& pose = GetObject().WorldPose();
    if (model) {
        // A model's triangles wind the other way round.
        const Mesh& mesh = model.Data().mesh;
        // Walking the whole list backwards turns 0 1 2 3 4 5 into 5 4 3 2 1 0: the triples stay
        // together and each one is reversed.
        for (auto index = mesh.indices.rbegin(); index != mesh.indices.rend(); ++index) {
            corners.push_back(pose.TransformPoint(mesh.vertices[*index].position));
        }
        return;
    }
    const float x = size.x / 2, z = size.y / 2;
    for (Vec3 corner : {Vec3{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {-x, 0, -z}, {x, 0, z}, {x, 0, -z}}) {
        corners.push_back(pose.TransformPoint(corner));
    }
}

void NavObstacle::Describe(Fields& fields) {
    BIND_FIELDS(fields, center, size);
}

void NavObstacle::EnableStep() {
    const Pose& pose = GetObject().WorldPose();
    // The box is given by half its size: 2 wide at scale 3 makes 3 to each side.
    NavMesh::Get().AddObstacle(*this, {pose.TransformPoint(center), pose.rotation, size * pose.scale / 2});
}

void NavObstacle::DisableStep() {
    NavMesh::Get().RemoveObstacle(*this);
}

std::optional<Vec3> SampleNavMesh(Vec3 point, float maxDistance) {
    const std::optional<NavPoint> nearest = NavMesh::Get().Nearest(point, Vec3::One() * maxDistance);
    // The search covers a box, whose corners lie farther off than `maxDistance`: with 1, a hit at
    // (1, 1, 0) is 1.41 away and is turned down.
    if (!nearest || Distance(nearest->position, point) > maxDistance) return std::nullopt;
    return nearest->position;
}

std::vector<Vec3> FindNavPath(Vec3 from, Vec3 to) {
    constexpr Vec3 kReach{4, 8, 4};
    NavMesh& mesh = NavMesh::Get();
    const std::optional<NavPoint> start = mesh.Nearest(from, kReach), end = mesh.Nearest(to, kReach);
    if (!start || !end) return {};
    NavPath path = mesh.FindPath(*start, *end);
    // Any other status counts as no way at all, so callers never get part of a route.
    if (path.status != PathStatus::Complete) return {};
    // The first corner is the start as found on the mesh, which can differ from `from`.
    path.corners.insert(path.corners.begin(), start->position);
    return path.corners;
}

}  // namespace engine
