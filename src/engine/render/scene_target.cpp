/*
 * The scene is drawn between Begin and CopyTo. With multisampling it goes into a sampled
 * renderbuffer, which CopyTo first resolves into the texture; with the edge filter it goes
 * straight into the texture. Either way the texture then passes through the finishing shader to
 * the given framebuffer. Size and smoothing are fixed when it is made, so the renderer makes a new
 * one when Fits says no.
 */
#include "engine/render/scene_target.h"

#include "engine/render/shaders.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

}  // namespace

SceneTarget::SceneTarget(int width, int height, Smoothing smoothing)
    : width_(width),
      height_(height),
      smoothing_(smoothing),
      picture_(width, height, GL_RGBA8),
      finish_(shaders::kWholeViewVertex, shaders::kPictureFragment,
              smoothing == Smoothing::EdgeFilter ? "#define EDGE_FILTER" : "") {
    // Attaches to whichever framebuffer is bound, so `drawn_` is bound before it is called. Zero
    // samples means plain storage, which matches the unsampled texture beside it.
    const auto attach = [&](const gl::Renderbuffer& buffer, GLenum place, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.Id());
    };
    const bool isSampled = smoothing == Smoothing::Multisampling;
    glBindFramebuffer(GL_FRAMEBUFFER, (isSampled ? resolved_ : drawn_).Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.Id(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Id());
    attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, isSampled ? kSamples : 0);
    if (isSampled) attach(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
}

bool SceneTarget::Fits(Viewport viewport, Smoothing smoothing) const {
    return viewport.width == width_ && viewport.height == height_ && smoothing == smoothing_;
}

void SceneTarget::Begin(Color sky) const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Id());
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    // No figure has left its mark yet.
    glClearColor(sky.r, sky.g, sky.b, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::CopyTo(GLuint framebuffer, Viewport viewport) const {
    if (smoothing_ == Smoothing::Multisampling) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.Id());
        // Resolving samples needs equal rectangles and equal formats on both sides. Alpha is
        // averaged along with the colours, so marks soften at the rim of a figure.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    finish_.Use();
    // The size of one pixel in texture coordinates: the shader divides by it to find the pixel it
    // is on.
    glUniform2f(finish_.Uniform("texel"), 1 / float(width_), 1 / float(height_));
    picture_.Bind();
    noVertices_.Bind();
    // The shader makes the three corners from gl_VertexID, so the bound vertex array has no
    // attributes.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++gl::drawCalls;
}

}  // namespace engine
