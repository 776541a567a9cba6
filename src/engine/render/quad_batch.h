// Gathers the flat, see-through things of one picture (shadows, sprites, particles, ribbons) and draws them in few
// calls. Colours are premultiplied, so what covers and what adds light share one blend state.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/model_data.h"
#include "engine/render/view.h"
#include "engine/ui/sprite.h"

namespace engine {

class QuadBatch {
public:
    // What lies on the ground is drawn before see-through models, the rest after them.
    enum class Layer { Ground, Air };

    struct Look {
        TextureRegion region;
        Layer layer = Layer::Air;
        int order = 0;
        float additive = 0;
    };

    // Where a ribbon passes: from one of its edges to the other.
    struct Rung {
        Vec3 left, right;
        Color leftColor, rightColor;
    };

    QuadBatch();

    void Begin(const View& view);
    // `across` and `along` lead from the centre to the right and top edges. The quad looks the same but is tested for
    // depth as if it were nearer by `lead`, which keeps it from cutting into the ground.
    void AddQuad(const Look& look, Vec3 centre, Vec3 across, Vec3 along, Color color, float lead);
    void AddShadow(Vec3 centre, float radius, Color color);
    // Draws the middle column of the look's region from edge to edge.
    void AddRibbon(const Look& look, std::span<const Rung> rungs);
    void Upload();
    void Draw(Layer layer) const;

    // A round spot with a soft edge, and plain white.
    TextureRegion SoftSpot() const { return {spot_.Id(), {0, 0}, {1, 1}}; }
    TextureRegion Plain() const { return {spot_.Id(), {0.5f, 0.5f}, {0.5f, 0.5f}}; }

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Bytes4 color;
    };

    struct Quad {
        Layer layer;
        int order;
        unsigned texture;
        std::array<Vertex, 4> corners;
        size_t arrival = 0;
    };

    gl::Program program_;
    gl::Texture spot_;
    gl::VertexArray array_;
    gl::Buffer vertexBuffer_, indexBuffer_;
    const View* view_ = nullptr;
    std::vector<Quad> quads_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
