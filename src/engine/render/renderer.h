// Draws the scene and the interface from the main camera with OpenGL ES 3.0. Whoever owns the GL context owns the
// renderer, makes it after the context and drops it before; it owns in turn every GL object that is kept between
// pictures, the interface's atlas among them. Drawing changes nothing that the game can see.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A rectangle of the framebuffer, in pixels from its bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Viewport&) const = default;
};

enum class Smoothing {
    // Four samples a pixel: the finer picture.
    Multisampling,
    // One pass over the finished picture: softer, and much less work for a software rasteriser.
    EdgeFilter,
};

class Renderer {
public:
    struct Figures {
        int drawCalls = 0;
        int triangles = 0;
    };

    Renderer();
    ~Renderer();

    // Fills the viewport of the bound framebuffer with the scene and the screen's canvases over it. The framebuffer
    // needs neither depth nor samples: the renderer has its own. Leaves that framebuffer and viewport set, and depth
    // test, culling and scissor off.
    void Draw(Viewport viewport);
    const Figures& LastFigures() const;

    // Opaque RGBA bytes of the bound framebuffer, top row first.
    static std::vector<uint8_t> ReadPixels(Viewport viewport);

    Smoothing smoothing = Smoothing::Multisampling;

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace engine
