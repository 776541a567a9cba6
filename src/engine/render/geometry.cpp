/*
 * Carries out the arithmetic behind placing and culling. A pose becomes an Affine, which moves
 * points, normals and Bounds, and a Frustum taken from a view-projection matrix then tests those
 * bounds.
 */
#include "engine/render/geometry.h"

namespace engine {

Affine::Affine(const Pose& pose) {
    // Each column is where one of the pose's axes ends up, scale included, and the last is its
    // position.
    const Vec3 columns[] = {pose.rotation * Vec3::Right() * pose.scale.x, pose.rotation * Vec3::Up() * pose.scale.y,
                            pose.rotation * Vec3::Forward() * pose.scale.z, pose.position};
    for (int i = 0; i < 4; ++i) {
        rows[0][i] = columns[i].x;
        rows[1][i] = columns[i].y;
        rows[2][i] = columns[i].z;
    }
}

Affine Affine::operator*(const Affine& inner) const {
    Affine product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            product.rows[row][column] = rows[row][0] * inner.rows[0][column] + rows[row][1] * inner.rows[1][column] +
                                        rows[row][2] * inner.rows[2][column];
        }
        // The unwritten fourth row is 0, 0, 0, 1, so the outer offset joins the last column alone.
        // The inner transform is applied first.
        product.rows[row][3] += rows[row][3];
    }
    return product;
}

Vec3 Affine::Normal(Vec3 normal) const {
    const Vec3 x = Column(0), y = Column(1), z = Column(2);
    // The cross products stand in for the inverse transpose, without a division, so normals stay
    // square to surfaces under uneven scale. Scaling x by 2 turns (1, 1, 0) into the direction of
    // (1, 2, 0). Mirroring flips their sign, which is undone below.
    const Vec3 turned = Cross(y, z) * normal.x + Cross(z, x) * normal.y + Cross(x, y) * normal.z;
    return (IsMirroring() ? -turned : turned).Normalized();
}

void Bounds::Add(Vec3 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

void Bounds::Add(const Bounds& other) {
    // The corners of an empty box lie at the far ends of the float range, and adding them would
    // cover everything.
    if (other.IsEmpty()) return;
    Add(other.min);
    Add(other.max);
}

Bounds Bounds::Transformed(const Affine& transform) const {
    if (IsEmpty()) return {};
    const Vec3 half = Size() / 2;
    const auto reach = [half](const float* row) {
        // Absolute values add up the farthest that any corner gets along one axis. A cube of half
        // size 1 turned 45 degrees about y reaches 1.414 on x and z.
        return std::abs(row[0]) * half.x + std::abs(row[1]) * half.y + std::abs(row[2]) * half.z;
    };
    const Vec3 centre = transform.Point(Centre());
    const Vec3 extent{reach(transform.rows[0]), reach(transform.rows[1]), reach(transform.rows[2])};
    return {centre - extent, centre + extent};
}

Frustum::Frustum(const Mat4& m) {
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = i % 2 ? -1 : 1;
        // A point is in view while each of its clip x, y and z lies within -w..w, so each plane is
        // the last row plus or minus one of the others. Normals point inward and are not of unit
        // length, which suffices for a test of sign.
        planes_[i] = {{m[3] + sign * m[row], m[7] + sign * m[4 + row], m[11] + sign * m[8 + row]},
                      m[15] + sign * m[12 + row]};
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return !bounds.IsEmpty() && std::ranges::all_of(planes_, [&](const Plane& plane) {
        const Vec3 n = plane.normal;
        // The corner that lies farthest inward. If even that one is behind a plane, the whole box
        // is outside.
        const Vec3 farthest{n.x > 0 ? bounds.max.x : bounds.min.x, n.y > 0 ? bounds.max.y : bounds.min.y,
                            n.z > 0 ? bounds.max.z : bounds.min.z};
        return Dot(n, farthest) + plane.offset >= 0;
    });
}

}  // namespace engine
