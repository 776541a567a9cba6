/*
 * Turns graphics into one list of vertices and indices, split into batches by texture, and draws
 * them on `Flush`. The `Paint` methods set the element, pose and scale that a graphic's calls to
 * `Quad` and `ConvexPolygon` then rely on. Corners go from the object's units to the canvas, are
 * clipped there, and only then take the canvas's pose. Batches keep the order of painting, since
 * later ones blend over earlier ones.
 */
#include "engine/ui/painter.h"

#include "engine/input/screen.h"
#include "engine/render/gl.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Colour is multiplied by its alpha here, which the blend function in `Flush` counts on. `flat`
// takes one corner's colour and ink for a whole triangle, so corners of differing colour would not
// blend.
constexpr const char* kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec3 cornerInk;
out vec2 uv;
flat out vec4 color;
flat out vec3 ink;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = cornerUv;
    color = vec4(cornerColor.rgb * cornerColor.a, cornerColor.a);
    ink = cornerInk;
})";

// `ink` holds gain, bias and greyness: at 1 in `ink.z` the texel is replaced by its tinted
// brightness.
constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 color;
flat in vec3 ink;
out vec4 result;
void main() {
    vec4 texel = clamp(texture(atlas, uv) * ink.x + ink.y, 0.0, 1.0) * color;
    result = vec4(mix(texel.rgb, dot(texel.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.86, 0.87, 0.97), ink.z), texel.a);
})";

}  // namespace

struct Painter::Pipeline {
    gl::Program program{kVertexShader, kFragmentShader};
    // Members are initialised in order, so `program` must stay above this.
    GLint toClip = program.Uniform("toClip");
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
};

Painter::Painter() : pipeline_(std::make_unique<Pipeline>()) {}
// Defined here because `unique_ptr` needs the whole `Pipeline` to delete it.
Painter::~Painter() = default;

void Painter::PaintOnScreen(const CanvasElement& element) {
    canvasPose_ = {};
    canvasPixelsPerUnit_ = Screen::UnitScale();
    // The element's transform already leads to pixels on a screen canvas, so the factor is 1;
    // `canvasPixelsPerUnit_` serves `SteadyPixelsPerUnit` alone.
    Paint(element, 1);
}

void Painter::PaintInWorld(const CanvasElement& element, const Pose& canvasPose, float pixelsPerUnit) {
    canvasPose_ = canvasPose;
    canvasPixelsPerUnit_ = pixelsPerUnit;
    Paint(element, pixelsPerUnit);
}

void Painter::Paint(const CanvasElement& element, float canvasPixelsPerUnit) {
    const Transform2D& transform = element.placement.transform;
    pixelsPerUnit_ = std::max(transform.right.Length(), transform.up.Length()) * canvasPixelsPerUnit;
    if (pixelsPerUnit_ <= 0) return;
    for (const auto& component : element.object->Components()) {
        const Graphic* graphic = ComponentAs<Graphic>(*component);
        if (!graphic || !graphic->IsEnabled() || graphic->color.a <= 0) continue;
        // Copied afresh for each graphic, as `UseGrey` changes the copy and would otherwise grey
        // the object's next graphic too.
        element_ = element;
        graphic->Paint(*this, element.placement.box);
    }
}

float Painter::SteadyPixelsPerUnit() const {
    // Whatever pops up from nothing would otherwise load every copy of its sprite on the way.
    return std::max(pixelsPerUnit_, canvasPixelsPerUnit_ * 0.6f);
}

Ink Painter::GlyphInk(float fontSize, float growth) const {
    // The field value where the glyph's edge lies: 0.5 without growth, 0.25 when `growth` is half
    // of `kSpread`. Growth must stay below `kSpread` to keep it above 0.
    const float edge = 0.5f - growth / (2 * font::kSpread);
    // The edge is one pixel wide, but never so soft that the field's far end shows.
    const float gain = std::max(2 * font::kSpread * fontSize * pixelsPerUnit_ * 1.15f, 0.5f / edge);
    // This bias brings a texel at `edge` to exactly 0.5. At the least gain, 0.5 / `edge`, it is 0,
    // so an empty texel stays clear.
    return {gain, 0.5f - edge * gain};
}

void Painter::Quad(const Box& box, const TextureRegion& region, Color color, Ink ink) {
    const Corner corners[] = {{box.min, region.uvBottomLeft},
                              {{box.max.x, box.min.y}, {region.uvTopRight.x, region.uvBottomLeft.y}},
                              {box.max, region.uvTopRight},
                              {{box.min.x, box.max.y}, {region.uvBottomLeft.x, region.uvTopRight.y}}};
    ConvexPolygon(corners, region.texture, color, ink);
}

void Painter::ConvexPolygon(std::span<const Corner> corners, unsigned texture, Color color, Ink ink) {
    const Box& clip = element_.clip;
    // The clip is a box, so a convex polygon with all its corners inside needs no cutting.
    bool isInside = true;
    polygon_.clear();
    for (const Corner& corner : corners) {
        polygon_.push_back({element_.placement.transform(corner.position), corner.uv});
        isInside &= clip.Contains(polygon_.back().position);
    }
    if (!isInside) {
        for (const auto axis : {&Vec2::x, &Vec2::y}) {
            Clip(axis, clip.min.*axis, 1);
            Clip(axis, clip.max.*axis, -1);
        }
    }
    if (polygon_.size() < 3) return;

    // Only the last batch can grow; joining an earlier one would change what covers what.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture});
    const auto first = uint32_t(vertices_.size());
    // A fan around the first corner, which is why the polygon must be convex: four corners give 0
    // 1 2 and 0 2 3.
    for (uint32_t i = 2; i < polygon_.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
        batches_.back().indexCount += 3;
    }
    color.a = Clamp01(color.a) * element_.alpha;
    for (const Corner& corner : polygon_) {
        vertices_.push_back({canvasPose_.TransformPoint({corner.position.x, corner.position.y, 0}), corner.uv, color,
                             ink, float(element_.isGrey)});
    }
}

// Keeps the part of the polygon on one side of a line.
void Painter::Clip(float Vec2::* axis, float limit, float side) {
    clipped_.clear();
    for (size_t i = 0; i < polygon_.size(); ++i) {
        const Corner &from = polygon_[i], &to = polygon_[(i + 1) % polygon_.size()];
        // `side` makes depth positive on the kept side: 1 keeps what is above the limit, -1 what
        // is below.
        const float fromDepth = (from.position.*axis - limit) * side, toDepth = (to.position.*axis - limit) * side;
        if (fromDepth >= 0) clipped_.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // From x = 2 to 12 with limit 10 and side -1 the depths are 8 and -2, so the cut lies
            // at 0.8, where x is 10. The signs differ, so the divisor is never 0.
            const float share = fromDepth / (fromDepth - toDepth);
            clipped_.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
        }
    }
    // The result becomes the input of the next cut, and both buffers keep their memory.
    polygon_.swap(clipped_);
}

void Painter::Flush(const float* toClip) {
    if (batches_.empty()) return;
    const Pipeline& pipeline = *pipeline_;
    // Comes before the uploads, because the vertex array records the index buffer and the
    // attributes.
    pipeline.layout.Bind();
    pipeline.vertices.Upload(GL_ARRAY_BUFFER, vertices_);
    pipeline.indices.Upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    // Three floats from a struct of two: the third is `grey`, which must directly follow `ink` in
    // `Vertex`.
    gl::SetAttribute(3, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, ink));

    pipeline.program.Use();
    glUniformMatrix4fv(pipeline.toClip, 1, GL_FALSE, toClip);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    size_t offset = 0;
    for (const Batch& batch : batches_) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        // In bytes: after a batch of 6 indices the next starts at 24.
        offset += batch.indexCount * sizeof(uint32_t);
    }
    glBindVertexArray(0);

    gl::drawCalls += int(batches_.size());
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

}  // namespace engine
