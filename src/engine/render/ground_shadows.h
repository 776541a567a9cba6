// The shadows that scenery casts, as one soft-edged picture of the whole ground. It is painted when the scenery
// changes, so a frame pays only one texture read for each pixel of floor. Red is the shade on the ground at y = 0;
// green is the shade that the ground itself throws on the sea below it.
#pragma once

#include <optional>

#include "engine/render/mesh_buffers.h"

namespace engine {

class GroundShadows {
public:
    GroundShadows();

    // May change the bound framebuffer and the viewport.
    void Update(std::span<const PlacedMesh> scenery, Vec3 lightDirection);
    // Binds the picture and gives a program the `shadowU` and `shadowV` that take a point of the world into it.
    void BindFor(const gl::Program& program) const;

private:
    struct Caster {
        const Mesh* mesh;
        Vec3 low, high;
        bool operator==(const Caster&) const = default;
    };

    void Repaint(std::span<const PlacedMesh> scenery);
    void SetProjection(const gl::Program& program) const;

    gl::Program cast_, soften_;
    gl::VertexArray noVertices_;
    gl::Texture picture_{1, 1, GL_RG8};
    std::vector<Caster> painted_, lastSeen_;
    Vec3 light_;
    Bounds area_;
};

}  // namespace engine
