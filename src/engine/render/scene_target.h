// The picture that the scene is drawn into, with its depth, and the anti-aliasing on its way to the screen. Its alpha
// holds no cover but marks: each solid figure leaves one of a few, and the way to the screen draws a line around them.
#pragma once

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
    gl::Texture picture_;
    gl::Renderbuffer samples_, depth_;
    gl::Framebuffer drawn_, resolved_;
    gl::Program finish_;
    gl::VertexArray noVertices_;
};

}  // namespace engine
