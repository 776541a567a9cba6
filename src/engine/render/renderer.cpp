#include "engine/render/renderer.h"

#include "engine/render/effect_shapes.h"
#include "engine/render/environment.h"
#include "engine/render/model_pass.h"
#include "engine/render/shaders.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

// The multisampled picture that the scene is drawn into.
class SceneTarget {
public:
    SceneTarget(int width, int height) : width_(width), height_(height) {
        const auto attach = [&](const gl::Renderbuffer& buffer, GLenum place, GLenum format, int samples) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.Id());
        };
        glBindFramebuffer(GL_FRAMEBUFFER, sampled_.Id());
        attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_.Id());
        attach(resolvedColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }

    bool Fits(Viewport viewport) const { return viewport.width == width_ && viewport.height == height_; }

    void Begin(Color sky) const {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled_.Id());
        glViewport(0, 0, width_, height_);
        glDepthMask(GL_TRUE);
        glClearColor(sky.r, sky.g, sky.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Samples can only be resolved in place and into their own format, hence the two steps.
    void CopyTo(GLuint framebuffer, Viewport viewport) const {
        const auto blit = [this](GLuint from, GLuint to, int x, int y) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
            glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        };
        blit(sampled_.Id(), resolved_.Id(), 0, 0);
        blit(resolved_.Id(), framebuffer, viewport.x, viewport.y);
    }

private:
    int width_, height_;
    gl::Framebuffer sampled_, resolved_;
    gl::Renderbuffer color_, depth_, resolvedColor_;
};

}  // namespace

struct Renderer::Passes {
    void DrawScene(const View& view, const Environment& environment) {
        quads.Begin(view);
        models.Gather(view, quads);
        GatherEffects(view, quads, models.Batch());
        models.Prepare(view, environment);
        quads.Upload();

        target->Begin(environment.sky);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        models.DrawSolid(view);

        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        quads.Draw(QuadBatch::Layer::Ground);
        models.DrawSeeThrough(view);
        quads.Draw(QuadBatch::Layer::Air);
        DrawWorldCanvases();
    }

    ModelPass models;
    QuadBatch quads;
    std::optional<SceneTarget> target;
    Figures figures;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(Viewport viewport) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    GLint output = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    const int callsBefore = gl::drawCalls;
    MeshBuffers::trianglesDrawn = 0;
    glDisable(GL_SCISSOR_TEST);

    std::optional<SceneTarget>& target = passes_->target;
    if (!target || !target->Fits(viewport)) target.emplace(viewport.width, viewport.height);
    const Environment& environment = Environment::Current();
    if (const Camera* camera = Camera::Main()) {
        passes_->DrawScene(View(*camera, viewport.width), environment);
    } else {
        target->Begin(environment.sky);
    }
    for (const GLenum state : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND}) glDisable(state);
    glDepthMask(GL_TRUE);
    target->CopyTo(output, viewport);

    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    passes_->figures = {gl::drawCalls - callsBefore, MeshBuffers::trianglesDrawn};
}

const Renderer::Figures& Renderer::LastFigures() const {
    return passes_->figures;
}

std::vector<uint8_t> Renderer::ReadPixels(Viewport viewport) {
    const ptrdiff_t row = ptrdiff_t(viewport.width) * 4;
    std::vector<uint8_t> pixels(row * viewport.height);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (ptrdiff_t top = 0, bottom = viewport.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&pixels[top * row], &pixels[(top + 1) * row], &pixels[bottom * row]);
    }
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return pixels;
}

}  // namespace engine
