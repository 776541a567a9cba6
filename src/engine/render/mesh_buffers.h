// Triangles on the graphics side, and the ways in which they get there.
#pragma once

#include <span>

#include "engine/render/gl.h"
#include "engine/render/model_data.h"

namespace engine {

// How one showing of a mesh is coloured.
struct Paint {
    Color tint;
    Color color;
    // Its alpha is its strength.
    Color flash = Color::White().WithAlpha(0);
};

class MeshBuffers {
public:
    MeshBuffers();

    void Upload(std::span<const Mesh::Vertex> vertices, std::span<const uint32_t> indices, GLenum usage) const;
    void Draw(int first, int count) const;

    // Every triangle drawn from any mesh adds one.
    static inline int trianglesDrawn = 0;

private:
    gl::VertexArray array_;
    gl::Buffer vertices_, indices_;
};

// A large still mesh, which stays uploaded, at one place.
struct PlacedMesh {
    const Mesh* mesh;
    const MeshBuffers* buffers;
    Affine placing;
    Paint paint;
};

// Gathers everything small or moving into one list of triangles in the world, to be drawn with three calls. Skinning
// here is cheaper than in a software rasteriser's vertex shader, and it lifts any limit on joints.
class MeshBatch {
public:
    void Clear();
    // `bones` take the mesh to the world; a still mesh has just one.
    void Add(const Mesh& mesh, std::span<const Affine> bones, const Paint& paint,
             std::span<const float> blendShapes = {});
    // Drops the far side of the mesh that was added last, as it is seen from `eye`, and marks its pixels so that the
    // picture gets a line around it (see `SceneTarget`).
    void Outline(const Mesh& mesh, Vec3 eye);
    void Upload();

    void DrawSolid() const { buffers_.Draw(0, solidCount_); }
    void DrawSeeThrough() const { buffers_.Draw(solidCount_, int(seeThrough_.size())); }

private:
    std::vector<Mesh::Vertex> vertices_;
    std::vector<uint32_t> indices_, seeThrough_;
    // Where the solid triangles of the last mesh begin.
    size_t lastFirst_ = 0;
    // Told apart from the figure before, so that where one stands before another, a line parts them.
    int figures_ = 0;
    int solidCount_ = 0;
    MeshBuffers buffers_;
};

}  // namespace engine
