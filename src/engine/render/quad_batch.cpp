/*
 * Quads are collected on the CPU, sorted, and written to one vertex and one index buffer, from
 * which each run of neighbours with the same layer and texture is drawn in one call. A picture
 * goes through Begin, the Add methods, Upload and then Draw for a layer. Begin keeps only the
 * address of the view, so the view has to live until the last Draw.
 */
#include "engine/render/quad_batch.h"

#include "engine/render/shaders.h"

namespace engine {
namespace {

constexpr int kSpotSide = 64;
constexpr int kShadowOrder = -1000;
constexpr float kShadowLead = 0.3f;

// Additive takes away alpha but not colour. Red at alpha 0.5 gives (0.5, 0, 0, 0.5) at additive 0,
// which hides half of what is behind it, and (0.5, 0, 0, 0) at additive 1, which hides nothing and
// only adds.
Bytes4 Premultiplied(Color color, float additive) {
    return ToBytes({color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - additive)});
}

}  // namespace

QuadBatch::QuadBatch() : program_(shaders::kQuadVertex, shaders::kQuadFragment), spot_(kSpotSide, kSpotSide) {
    std::vector<Bytes4> pixels;
    for (int y = 0; y < kSpotSide; ++y) {
        for (int x = 0; x < kSpotSide; ++x) {
            // Dividing by 63 puts the outermost pixels exactly at -1 and 1.
            const float fromCentre = (Vec2{float(x), float(y)} / (kSpotSide - 1) * 2 - Vec2{1, 1}).Length();
            // 1 at distance 0.4 and 0 at the rim; halfway, at 0.7, both this and the smoothed
            // level below are 0.5.
            const float inside = InverseLerp(1, 0.4f, fromCentre);
            const uint8_t level = ToByte(inside * inside * (3 - 2 * inside));
            pixels.push_back({level, level, level, level});
        }
    }
    spot_.Write(0, 0, kSpotSide, kSpotSide, pixels.data());

    array_.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    // An attribute remembers the buffer that is bound when it is set, so the vertex buffer is
    // bound first. The numbers 0 to 2 are the locations in kQuadVertex.
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadBatch::Begin(const View& view) {
    view_ = &view;
    quads_.clear();
}

void QuadBatch::AddQuad(const Look& look, Vec3 centre, Vec3 across, Vec3 along, Color color, float lead) {
    const float radius = (across + along).Length();
    // With `across` and `along` at right angles, the radius is half the diagonal, so the sphere
    // holds all four corners.
    if (color.a <= 0 || radius <= 0 || !view_->frustum.Touches(Bounds::Around(centre, radius))) return;
    const Bytes4 bytes = Premultiplied(color, look.additive);
    const auto corner = [&](float x, float y) {
        const Vec2 low = look.region.uvBottomLeft, high = look.region.uvTopRight;
        return Vertex{view_->Nearer(centre + across * x + along * y, lead),
                      {x < 0 ? low.x : high.x, y < 0 ? low.y : high.y},
                      bytes};
    };
    // Bottom left, bottom right, top left, top right: the indices made in Upload count on this
    // order.
    quads_.push_back(
        {look.layer, look.order, look.region.texture, {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)}});
}

void QuadBatch::AddShadow(Vec3 centre, float radius, Color color) {
    // The spot's soft edge straddles the radius.
    const float reach = radius * 1.35f;
    AddQuad({SoftSpot(), Layer::Ground, kShadowOrder}, centre, Vec3::Right() * reach, Vec3::Forward() * reach, color,
            kShadowLead);
}

// Each pair of neighbouring rungs makes one quad, so four rungs make three, and none or one makes
// nothing. Unlike AddQuad, it neither tests the frustum nor moves the corners nearer.
void QuadBatch::AddRibbon(const Look& look, std::span<const Rung> rungs) {
    const Vec2 low = look.region.uvBottomLeft, high = look.region.uvTopRight;
    const float middle = (low.x + high.x) / 2;
    const auto left = [&](const Rung& rung) {
        return Vertex{rung.left, {middle, low.y}, Premultiplied(rung.leftColor, look.additive)};
    };
    const auto right = [&](const Rung& rung) {
        return Vertex{rung.right, {middle, high.y}, Premultiplied(rung.rightColor, look.additive)};
    };
    for (size_t i = 1; i < rungs.size(); ++i) {
        quads_.push_back({look.layer,
                          look.order,
                          look.region.texture,
                          {left(rungs[i - 1]), right(rungs[i - 1]), left(rungs[i]), right(rungs[i])}});
    }
}

void QuadBatch::Upload() {
    // The sort may swap equal elements; the arrival number keeps quads of one layer and order as
    // they were added.
    for (size_t i = 0; i < quads_.size(); ++i) quads_[i].arrival = i;
    std::ranges::sort(quads_, {}, [](const Quad& quad) { return std::tuple(quad.layer, quad.order, quad.arrival); });
    vertices_.clear();
    indices_.clear();
    for (const Quad& quad : quads_) {
        // Two triangles that share the diagonal 1-2. The second quad starts at vertex 4 and gets
        // 4, 5, 6, 6, 5, 7.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(uint32_t(vertices_.size() + corner));
        vertices_.insert(vertices_.end(), quad.corners.begin(), quad.corners.end());
    }
    // The vertex array stores which index buffer is bound, so it has to be bound before the
    // indices are uploaded.
    array_.Bind();
    vertexBuffer_.Upload(GL_ARRAY_BUFFER, vertices_);
    indexBuffer_.Upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void QuadBatch::Draw(Layer layer) const {
    glDisable(GL_CULL_FACE);
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("viewProjection"), 1, GL_FALSE, view_->viewProjection.data());
    array_.Bind();
    glActiveTexture(GL_TEXTURE0);
    // The run is measured before its layer is checked, since `end` must move on even for a run
    // that is skipped. A run that starts at quad 2 begins at index 12, which is byte 48.
    for (size_t first = 0, end = 0; first < quads_.size(); first = end) {
        const Quad& quad = quads_[first];
        while (end < quads_.size() && quads_[end].layer == quad.layer && quads_[end].texture == quad.texture) ++end;
        if (quad.layer != layer) continue;
        glBindTexture(GL_TEXTURE_2D, quad.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(end - first) * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * 6 * sizeof(uint32_t)));
        ++gl::drawCalls;
    }
}

}  // namespace engine
