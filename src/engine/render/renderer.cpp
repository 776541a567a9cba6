#include "engine/render/renderer.h"

#include "engine/core/worker.h"
#include "engine/render/effect_shapes.h"
#include "engine/render/environment.h"
#include "engine/render/model_pass.h"
#include "engine/render/scene_target.h"
#include "engine/ui/atlas.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

// Four samples a pixel make the scenery slow to fill, so the rasteriser starts on the first of it while the rest is
// sent. Without them it fills fast, and would only take time from the sending. Starting it more often costs more.
constexpr int kTrianglesBeforeStart = 5000;

}  // namespace

struct Renderer::Passes {
    // A software rasteriser starts on what it has been sent only when it is told to, so the scenery, which needs the
    // least work beforehand, goes first and is being filled while the figures are sent. They are posed meanwhile on
    // a thread of their own, which touches no GL and nothing that the scenery's drawing reads.
    void DrawScene(const View& view, const Environment& environment, Smoothing smoothing) {
        quads.Begin(view);
        models.Gather(view, quads);
        posing.Start([&] { models.FillBatch(view); });
        models.Prepare(view, environment);
        target->Begin(environment.sky);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        // Alpha is left to the figures' marks.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        models.DrawSolidScenery(view, smoothing == Smoothing::Multisampling ? kTrianglesBeforeStart : INT_MAX);
        glFlush();

        posing.Wait();
        GatherEffects(view, quads, models.Batch());
        quads.Upload();
        // A second flush after the figures saves no time that can be measured, and the rasteriser's heap then keeps
        // 5 to 10 MB more.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        models.DrawFigures();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        quads.Draw(QuadBatch::Layer::Ground);
        // Whatever comes before a figure takes away as much of its mark as it hides, so that no line shows through.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        models.DrawSeeThrough(view);
        quads.Draw(QuadBatch::Layer::Air);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        DrawWorldCanvases(painter);
    }

    // First made and last dropped, since whatever else is drawn may add to it.
    Atlas atlas;
    Painter painter;
    ModelPass models;
    QuadBatch quads;
    std::optional<SceneTarget> target;
    Figures figures;
    // Last, so that it stops before what its task uses goes.
    Worker posing;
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
    if (!target || !target->Fits(viewport, smoothing)) target.emplace(viewport.width, viewport.height, smoothing);
    const Environment& environment = Environment::Current();
    if (const Camera* camera = Camera::Main()) {
        passes_->DrawScene(View(*camera, viewport.width), environment, smoothing);
    } else {
        target->Begin(environment.sky);
    }
    for (const GLenum state : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND}) glDisable(state);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Laid out while the rasteriser is still filling the scene, which the way to the screen waits for.
    PaintInterface(passes_->painter);
    target->CopyTo(output, viewport);
    DrawInterface(passes_->painter);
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
