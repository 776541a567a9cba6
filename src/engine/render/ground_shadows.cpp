/*
 * Paints the shade of tall scenery along the light onto the plane y = 0 and keeps it as one
 * softened texture. Update compares the casters with those of its last call and those last
 * painted, to tell whether Repaint is due. Repaint fits the area, draws a sharp picture at twice
 * the size and softens it into the kept one. Painting and BindFor share SetProjection, so readers
 * find a point where it was painted.
 */
#include "engine/render/ground_shadows.h"

#include "engine/render/shaders.h"

namespace engine {
namespace {

constexpr float kTexelsPerUnit = 4;
constexpr int kLargestSide = 1024;
constexpr float kLeastCasterHeight = 1;
constexpr float kMargin = 4;
// A software rasteriser keeps every triangle in memory until it has drawn it, and an island has many.
constexpr int kIndicesAtOnce = 3 * 16000;

void PaintInto(const gl::Framebuffer& framebuffer, const gl::Texture& texture, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool Casts(const PlacedMesh& placed) {
    return placed.mesh->bounds.max.y > kLeastCasterHeight;
}

}  // namespace

GroundShadows::GroundShadows()
    : cast_(shaders::kShadowVertex, shaders::kShadowFragment),
      soften_(shaders::kWholeViewVertex, shaders::kSoftenFragment) {}

void GroundShadows::Update(std::span<const PlacedMesh> scenery, Vec3 lightDirection) {
    std::vector<Caster> casters;
    for (const PlacedMesh& placed : scenery) {
        const Bounds& bounds = placed.mesh->bounds;
        if (Casts(placed)) {
            casters.push_back({placed.mesh, placed.placing.Point(bounds.min), placed.placing.Point(bounds.max)});
        }
    }
    // What is on the move keeps its old shadow until it has come to rest.
    const bool isMoving =
        casters != lastSeen_ && std::ranges::equal(casters, painted_, {}, &Caster::mesh, &Caster::mesh);
    // A crate pushed for three updates differs from lastSeen_ in each and is left; in the fourth,
    // at rest, it equals lastSeen_ but not painted_, and is painted. Other meshes or a new light
    // repaint at once.
    lastSeen_ = casters;
    if (lightDirection == light_ && (casters == painted_ || isMoving)) return;
    painted_ = std::move(casters);
    light_ = lightDirection;
    Repaint(scenery);
}

void GroundShadows::Repaint(std::span<const PlacedMesh> scenery) {
    Affine flatten;
    // Slides a point down the light to y = 0: with light (1, -2, 0), one at height 4 shifts by 2
    // in x. light_.y must not be zero.
    flatten.rows[0][1] = -light_.x / light_.y;
    flatten.rows[2][1] = -light_.z / light_.y;
    area_ = Bounds::Around({}, kMargin);
    for (const PlacedMesh& placed : scenery) {
        for (const Mesh::Part& part : placed.mesh->parts) {
            if (Casts(placed) && part.surface == Mesh::Surface::Solid) {
                area_.Add(part.bounds.Transformed(flatten * placed.placing));
            }
        }
    }
    area_ = {area_.min - Vec3::One() * kMargin, area_.max + Vec3::One() * kMargin};
    const int width = std::min(CeilToInt(area_.Size().x * kTexelsPerUnit), kLargestSide);
    const int height = std::min(CeilToInt(area_.Size().z * kTexelsPerUnit), kLargestSide);

    const gl::Framebuffer framebuffer;
    const gl::Texture sharp(2 * width, 2 * height, GL_RG8);
    PaintInto(framebuffer, sharp, 2 * width, 2 * height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    cast_.Use();
    SetProjection(cast_);
    for (const PlacedMesh& placed : scenery) {
        if (!Casts(placed)) continue;
        // Solid parts come first.
        int count = 0;
        for (const Mesh::Part& part : placed.mesh->parts)
            count += part.surface == Mesh::Surface::Solid ? part.count : 0;
        glUniformMatrix3x4fv(cast_.Uniform("placing"), 1, GL_FALSE, placed.placing.rows[0]);
        // Batches hold whole triangles, since the step is a multiple of three: 100000 indices go
        // as 48000, 48000 and 4000.
        for (int first = 0; first < count; first += kIndicesAtOnce) {
            placed.buffers->Draw(first, std::min(kIndicesAtOnce, count - first));
            glFinish();
        }
    }

    picture_ = gl::Texture(width, height, GL_RG8);
    PaintInto(framebuffer, picture_, width, height);
    glDisable(GL_BLEND);
    soften_.Use();
    sharp.Bind();
    noVertices_.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++gl::drawCalls;
}

void GroundShadows::SetProjection(const gl::Program& program) const {
    const Vec3 size = area_.Size();
    // Each is dotted with (x, y, z, 1). With light (1, -2, 0), area_ from x = -10 and 40 wide, the
    // point (6, 4, 0) lands at x = 8, so u = 18 / 40 = 0.45.
    glUniform4f(program.Uniform("shadowU"), 1 / size.x, -light_.x / light_.y / size.x, 0, -area_.min.x / size.x);
    glUniform4f(program.Uniform("shadowV"), 0, -light_.z / light_.y / size.z, 1 / size.z, -area_.min.z / size.z);
}

// The program must already be in use, because glUniform4f writes to the current one. The picture
// goes to texture unit 0.
void GroundShadows::BindFor(const gl::Program& program) const {
    picture_.Bind();
    SetProjection(program);
}

}  // namespace engine
