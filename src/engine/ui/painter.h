// Gathers the triangles of graphics and draws them in as few calls as their textures allow. Sprites and glyphs go
// through one shader, and masks are cut out here, so neither breaks a batch. Its shader and buffers belong to the GL
// context, so the renderer owns the painter.
#pragma once

#include <memory>
#include <span>

#include "engine/ui/elements.h"

namespace engine {

// Each texel becomes clamp(texel * gain + bias): itself for a sprite, a sharp edge for a glyph's distance field.
struct Ink {
    float gain = 1, bias = 0;
};

class Painter {
public:
    struct Corner {
        Vec2 position, uv;
    };

    Painter();
    Painter(const Painter&) = delete;
    ~Painter();

    // Paints the graphics of the element's object. For a canvas in the world, `pixelsPerUnit` is how large it appears.
    void PaintOnScreen(const CanvasElement& element);
    void PaintInWorld(const CanvasElement& element, const Pose& canvasPose, float pixelsPerUnit);
    // Draws and forgets what was painted; `toClip` is a column-major matrix.
    void Flush(const float* toClip);

    // For graphics, in their object's units.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The same, without the swing of a scale animation; for choosing a sprite's copy.
    float SteadyPixelsPerUnit() const;
    bool CanSee(const Box& box) const { return element_.clip.Overlaps(element_.placement.transform.Bounds(box)); }
    // Draws glyphs of this size with their edge moved outward by `growth` ems.
    Ink GlyphInk(float fontSize, float growth) const;
    void UseGrey() { element_.isGrey = true; }
    void Quad(const Box& box, const TextureRegion& region, Color color, Ink ink = {});
    void ConvexPolygon(std::span<const Corner> corners, unsigned texture, Color color, Ink ink = {});

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
        Ink ink;
        float grey;
    };

    struct Pipeline;

    struct Batch {
        unsigned texture;
        int indexCount = 0;
    };

    void Paint(const CanvasElement& element, float canvasPixelsPerUnit);
    void Clip(float Vec2::* axis, float limit, float side);

    std::unique_ptr<Pipeline> pipeline_;
    CanvasElement element_;
    Pose canvasPose_;
    float pixelsPerUnit_ = 1, canvasPixelsPerUnit_ = 1;
    std::vector<Corner> polygon_, clipped_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
