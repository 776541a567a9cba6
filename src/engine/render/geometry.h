// Matrices, boxes and view volumes, for drawing and culling.
#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace engine {

// Column by column, as shaders take it.
using Mat4 = std::array<float, 16>;

// A transform as three rows of (x, y, z, offset). Unlike a pose, it keeps shear.
struct Affine {
    Affine() = default;
    explicit Affine(const Pose& pose);

    Affine operator*(const Affine& inner) const;
    Vec3 Direction(Vec3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    Vec3 Point(Vec3 v) const { return Direction(v) + Column(3); }
    Vec3 Column(int index) const { return {rows[0][index], rows[1][index], rows[2][index]}; }
    // The direction that a surface with this normal faces afterwards, as a unit vector.
    Vec3 Normal(Vec3 normal) const;
    bool IsMirroring() const { return Dot(Cross(Column(0), Column(1)), Column(2)) < 0; }

    float rows[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
};

// A box along the axes; empty until a point is added.
struct Bounds {
    static Bounds Around(Vec3 centre, float radius) {
        return {centre - Vec3::One() * radius, centre + Vec3::One() * radius};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2; }
    Vec3 Size() const { return max - min; }
    void Add(Vec3 point);
    void Add(const Bounds& other);
    Bounds Transformed(const Affine& transform) const;

    Vec3 min = Vec3::One() * std::numeric_limits<float>::max();
    Vec3 max = -min;
};

// What a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // May also say yes to a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    struct Plane {
        Vec3 normal;
        float offset;
    };

    std::array<Plane, 6> planes_;
};

}  // namespace engine
