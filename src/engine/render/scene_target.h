// The picture that the scene is drawn into, with its depth, and the anti-aliasing on its way to the screen.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {

class SceneTarget {
public:
    // Made while the screen's framebuffer is bound, whose format it takes where it can.
    SceneTarget(int width, int height, Smoothing smoothing);

    bool Fits(Viewport viewport, Smoothing smoothing) const;
    // Binds and clears it.
    void Begin(Color sky) const;
    // Leaves that framebuffer and viewport set.
    void CopyTo(GLuint framebuffer, Viewport viewport) const;

private:
    int width_, height_;
    Smoothing smoothing_;
    // The screen's format, when the samples take it, so that they can be resolved straight onto it.
    std::optional<GLenum> outputFormat_;
    gl::Texture picture_;
    gl::Renderbuffer samples_, depth_;
    gl::Framebuffer drawn_, resolved_;
    std::unique_ptr<gl::Program> edgeFilter_;
    gl::VertexArray noVertices_;
};

}  // namespace engine
