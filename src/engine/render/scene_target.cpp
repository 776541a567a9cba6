#include "engine/render/scene_target.h"

#include "engine/render/shaders.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

// The format of the framebuffer bound for drawing, if it is one that the picture can take too.
std::optional<GLenum> OutputFormat() {
    GLint output = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    const GLenum attachment = output == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0;
    const auto bits = [&](GLenum channel) {
        GLint size = 0;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, channel, &size);
        return size;
    };
    if (bits(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) != 8 || bits(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) != 8 ||
        bits(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) != 8) {
        return std::nullopt;
    }
    switch (bits(GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE)) {
        case 0: return GL_RGB8;
        case 8: return GL_RGBA8;
        default: return std::nullopt;
    }
}

}  // namespace

SceneTarget::SceneTarget(int width, int height, Smoothing smoothing)
    : width_(width),
      height_(height),
      smoothing_(smoothing),
      outputFormat_(smoothing == Smoothing::Multisampling ? OutputFormat() : std::nullopt),
      picture_(width, height, outputFormat_.value_or(GL_RGBA8)) {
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
    if (isSampled) {
        attach(samples_, GL_COLOR_ATTACHMENT0, outputFormat_.value_or(GL_RGBA8), kSamples);
    } else {
        edgeFilter_ = std::make_unique<gl::Program>(shaders::kWholeViewVertex, shaders::kEdgeFilterFragment);
    }
}

bool SceneTarget::Fits(Viewport viewport, Smoothing smoothing) const {
    return viewport.width == width_ && viewport.height == height_ && smoothing == smoothing_;
}

void SceneTarget::Begin(Color sky) const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Id());
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::CopyTo(GLuint framebuffer, Viewport viewport) const {
    const auto blit = [this](GLuint from, GLuint to, int x, int y) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (!edgeFilter_) {
        // Samples can only be resolved in place and into their own format; elsewhere it takes two steps.
        if (outputFormat_ && viewport.x == 0 && viewport.y == 0) {
            blit(drawn_.Id(), framebuffer, 0, 0);
        } else {
            blit(drawn_.Id(), resolved_.Id(), 0, 0);
            blit(resolved_.Id(), framebuffer, viewport.x, viewport.y);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (edgeFilter_) {
        edgeFilter_->Use();
        glUniform2f(edgeFilter_->Uniform("texel"), 1 / float(width_), 1 / float(height_));
        picture_.Bind();
        noVertices_.Bind();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++gl::drawCalls;
    }
}

}  // namespace engine
