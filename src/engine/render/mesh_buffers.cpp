/*
 * Takes triangles to the graphics side, either as a mesh with buffers of its own or gathered in a
 * MeshBatch. Add copies a mesh, bends it by its blend shapes, skins it into the world, colours it
 * and appends its indices to the solid or the see-through list. Outline works on what the last Add
 * appended, so it must come straight after it. A round is Clear, the Adds, one Upload, then the
 * draws, which still need the see-through list's length.
 */
#include "engine/render/mesh_buffers.h"

namespace engine {
namespace {

void ApplyPaint(std::span<Mesh::Vertex> vertices, const Paint& paint) {
    if (paint.tint == Color::White() && paint.color == Color::White() && paint.flash.a <= 0) return;
    // The tint's own alpha has no say: opacity comes from paint.color alone.
    const Bytes4 plain = ToBytes(paint.color), tinted = ToBytes(paint.color * paint.tint.WithAlpha(1));
    const Bytes4 flash = ToBytes(paint.flash);
    for (Mesh::Vertex& vertex : vertices) {
        const Bytes4& factor = vertex.isTinted ? tinted : plain;
        for (int i = 0; i < 4; ++i) vertex.color[i] = uint8_t(vertex.color[i] * factor[i] / 255);
        if (flash[3] == 0) continue;
        // Moves each channel towards the flash by its strength: 100 towards 200 at 128 gives 100 +
        // 100 * 128 / 255 = 150. Alpha stays as it was.
        for (int i = 0; i < 3; ++i) vertex.color[i] += (flash[i] - vertex.color[i]) * flash[3] / 255;
        vertex.isUnlit = std::max(vertex.isUnlit, flash[3]);
    }
}

void Skin(Mesh::Vertex& vertex, const Mesh::Binding& binding, std::span<const Affine> bones) {
    const Affine& strongest = bones[binding.bones[0]];
    Vec3 position = strongest.Point(vertex.position) * binding.weights[0];
    // Stops at the first weight of zero, which relies on the strongest coming first. Weights
    // should add up to 1: with 0.75 and 0.25, bones that take the vertex to x = 4 and x = 8 put it
    // at 5.
    for (int i = 1; i < 4 && binding.weights[i] > 0; ++i) {
        position += bones[binding.bones[i]].Point(vertex.position) * binding.weights[i];
    }
    vertex.position = position;
    vertex.normal = strongest.Direction(vertex.normal);
}

}  // namespace

MeshBuffers::MeshBuffers() {
    using Vertex = Mesh::Vertex;
    array_.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Reads isUnlit, isTinted, isLiquid and mark as one input of four bytes, so these must stay
    // neighbours in this order.
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, isUnlit));
}

void MeshBuffers::Upload(std::span<const Mesh::Vertex> vertices, std::span<const uint32_t> indices,
                         GLenum usage) const {
    // Must come first: the index buffer's binding belongs to the bound vertex array, and would
    // otherwise land in whichever one was bound before.
    array_.Bind();
    vertices_.Upload(GL_ARRAY_BUFFER, vertices, usage);
    indices_.Upload(GL_ELEMENT_ARRAY_BUFFER, indices, usage);
}

void MeshBuffers::Draw(int first, int count) const {
    if (count == 0) return;
    array_.Bind();
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)));
    ++gl::drawCalls;
    trianglesDrawn += count / 3;
}

void MeshBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    seeThrough_.clear();
    figures_ = 0;
}

void MeshBatch::Add(const Mesh& mesh, std::span<const Affine> bones, const Paint& paint,
                    std::span<const float> blendShapes) {
    // Set before the early return, so that an Outline after an empty mesh finds no triangles to
    // work on.
    lastFirst_ = indices_.size();
    if (mesh.vertices.empty()) return;
    const auto base = uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    const std::span added = std::span(vertices_).subspan(base);

    for (size_t shape = 0; shape < std::min(blendShapes.size(), mesh.blendShapes.size()); ++shape) {
        for (size_t i = 0; i < added.size(); ++i) added[i].position += mesh.blendShapes[shape][i] * blendShapes[shape];
    }
    // The default binding gives bone 0 the full weight, so a still mesh follows bones[0].
    const Mesh::Binding whole;
    for (size_t i = 0; i < added.size(); ++i) Skin(added[i], mesh.bindings.empty() ? whole : mesh.bindings[i], bones);
    ApplyPaint(added, paint);

    // A mirroring placement turns triangles inside out; swapping the second and third corners
    // turns them back, so 0, 1, 2 goes in as 0, 2, 1.
    const int swap = bones[0].IsMirroring();
    for (const Mesh::Part& part : mesh.parts) {
        auto& list = part.surface == Mesh::Surface::SeeThrough || paint.color.a < 1 ? seeThrough_ : indices_;
        const uint32_t* from = mesh.indices.data() + part.first;
        list.resize(list.size() + part.count);
        uint32_t* to = list.data() + list.size() - part.count;
        for (int i = 0; i < part.count; i += 3) {
            to[i] = base + from[i];
            to[i + 1] = base + from[i + 1 + swap];
            to[i + 2] = base + from[i + 2 - swap];
        }
    }
}

void MeshBatch::Outline(const Mesh& mesh, Vec3 eye) {
    // Far enough apart that the line between two figures is as dark as the one between a figure and the ground.
    constexpr std::array<uint8_t, 4> kMarks{255, 195, 135, 75};
    const size_t base = vertices_.size() - mesh.vertices.size();
    // Packs the kept triangles in place. `kept` never passes `i`, and the three corners are read
    // before any is written.
    size_t kept = lastFirst_;
    for (size_t i = lastFirst_; i < indices_.size(); i += 3) {
        const uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        const Vec3 corner = vertices_[a].position;
        const Vec3 area = Cross(vertices_[c].position - corner, vertices_[b].position - corner);
        if (Dot(area, corner - eye) > 0) continue;
        for (const uint32_t index : {a, b, c}) indices_[kept++] = index;
    }
    indices_.resize(kept);
    const uint8_t mark = kMarks[figures_++ % kMarks.size()];
    for (size_t i = base; i < vertices_.size(); ++i) vertices_[i].mark = mark;
}

void MeshBatch::Upload() {
    // Taken before the see-through indices join the end: with 300 solid and 60 see-through,
    // DrawSeeThrough starts at 300.
    solidCount_ = int(indices_.size());
    indices_.insert(indices_.end(), seeThrough_.begin(), seeThrough_.end());
    buffers_.Upload(vertices_, indices_, GL_STREAM_DRAW);
}

}  // namespace engine
