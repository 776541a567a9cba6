// The picture that the scene is drawn into, with its depth, and the anti-aliasing on its way to the screen.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {

class SceneTarget {
public:
    SceneTarget(int width, int height, Smoothing smoothing);

    bool Fits(Viewport viewport, Smoothing smoothing) const;
    // Binds and clears it.
    void Begin(Color sky) const;
    // Leaves that framebuffer and viewport set.
    void CopyTo(GLuint framebuffer, Viewport viewport) const;

private:
    int width_, height_;
    Smoothing smoothing_;
    gl::Texture picture_;
    gl::Renderbuffer samples_, depth_;
    gl::Framebuffer drawn_, resolved_;
    std::unique_ptr<gl::Program> edgeFilter_;
    gl::VertexArray noVertices_;
};

}  // namespace engine
