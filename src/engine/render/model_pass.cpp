/*
 * Splits the live models into two lists, one drawn from buffers that are kept between frames, the
 * other posed anew into a batch. `Gather` fills both and must come first, since `Prepare` renders
 * shadows from the first list and `FillBatch` poses the second. `DrawFigures` then uploads the
 * batch, which `DrawSeeThrough` draws from again. The lists hold plain pointers to models and
 * meshes, so these must stay alive until drawing is done.
 */
#include "engine/render/model_pass.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_attachment.h"
#include "engine/animation/spring_bones.h"
#include "engine/core/time.h"
#include "engine/render/environment.h"
#include "engine/render/model.h"
#include "engine/render/quad_batch.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

// From this many units across, a still model is scenery.
constexpr float kLeastScenerySize = 7.5f;
// Clips reach beyond a model's bounds at rest by up to this share of its size.
constexpr float kClipReach = 0.3f;
// Shaders get a clock that starts over, before floats grow too coarse for it.
constexpr double kClockSeconds = 3600;

bool IsScenery(const Mesh& mesh) {
    const Vec3 size = mesh.bounds.Size();
    // The narrower side decides, so a fence 20 long and 1 deep goes into the batch. Anything with
    // bones or blend shapes does too, as its vertices change.
    return mesh.bindings.empty() && mesh.blendShapes.empty() && std::min(size.x, size.z) >= kLeastScenerySize;
}

// A character, or something that one wears or holds.
bool IsFigure(const Model& model) {
    return model.model.Data().isSkinned || model.GetComponent<BoneAttachment>();
}

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

// Sets the uniform of whichever program is in use, so `Use` must have been called on this one.
void Set(const gl::Program& program, const char* name, Vec3 value) {
    glUniform3f(program.Uniform(name), value.x, value.y, value.z);
}

void Set(const gl::Program& program, const char* name, Color value) {
    glUniform4f(program.Uniform(name), value.r, value.g, value.b, value.a);
}

// What a shadow takes from the colour of a floor: the warm part of the light.
Vec3 Shade(const Environment& environment) {
    const Vec3 sun = Channels(environment.key) * 0.4f;
    // The key light's share of all light, per channel: a key and a fill of 1 give 0.4 / (0.4 +
    // 0.85) = 0.32. A channel without any light would divide by zero, hence `SafeDivide`.
    return SafeDivide(sun, sun + Channels(environment.fill) * 0.85f);
}

void AddBlobShadow(const Model& model, QuadBatch& quads) {
    constexpr float kFadeHeight = 16;
    constexpr Color kShadow = Color::Hex(0x181438, 0.42f);
    const ModelData& data = model.model.Data();
    const Vec3 size = data.mesh.bounds.Size();
    // The smaller of a width and a height measure, so that a flat, wide model doesn't get a huge
    // shadow. A size of 1 by 2 by 1 gives min(0.44, 1.1) = 0.44.
    const float fitting = std::min((size.x + size.z) * 0.22f, size.y * 0.55f);
    // A radius set on the model wins, and 0 turns the shadow off. Without one, just skinned models
    // get a shadow.
    const float radius = model.shadowRadius.value_or(data.isSkinned ? fitting : 0);
    const Vec3 place = model.Position();
    if (radius <= 0 || place.y < -1) return;
    const float nearness = 1 - Clamp01(place.y / kFadeHeight);
    // Shrinks and fades with height: at 8 units up nearness is 0.5, so the radius is 0.8 of its
    // full size and the alpha is halved. Scale may be negative on a mirrored model, hence `abs`.
    quads.AddShadow(place.Flat(), radius * std::abs(model.GetObject().Scale().x) * Lerp(0.6f, 1, nearness),
                    kShadow.WithAlpha(kShadow.a * nearness * model.color.a));
}

}  // namespace

// The same two sources make all three programs, so a change to either shader reaches the batch,
// the scenery and the liquid.
ModelPass::ModelPass()
    : batchProgram_(shaders::kMeshVertex, shaders::kMeshFragment),
      sceneryProgram_(shaders::kMeshVertex, shaders::kMeshFragment, "#define SCENERY"),
      liquidProgram_(shaders::kMeshVertex, shaders::kMeshFragment, "#define SCENERY\n#define LIQUID") {}

void ModelPass::Gather(const View& view, QuadBatch& quads) {
    scenery_.clear();
    sceneryModels_.clear();
    posed_.clear();
    for (const Model* model : Model::Live()) {
        const Pose& pose = model->GetObject().WorldPose();
        // A scale of 0 on any axis flattens the model, so it is skipped along with invisible ones.
        if (!model->model || model->color.a <= 0 || pose.scale.x * pose.scale.y * pose.scale.z == 0) continue;
        const Affine placing(pose);
        // A tint that colours nothing would still cost a pass over the vertices.
        const Color tint = model->model.Data().hasTintedParts ? model->tint : Color::White();
        const Paint paint{tint, model->color, model->FlashColor()};
        // Scenery that stays uploaded needs no vertices to be drawn again; anything else reads them back.
        const Mesh* uploaded = model->HiddenNodes().empty() ? model->model.MeshWithoutVertices() : nullptr;
        if (uploaded && paint.color.a >= 1) {
            scenery_.push_back({uploaded, nullptr, placing, paint});
            sceneryModels_.push_back(model);
            continue;
        }
        const Mesh& mesh = model->model.MeshWithout(model->HiddenNodes());
        if (mesh.indices.empty()) continue;
        // A faded model goes into the batch however large it is, and returns to the scenery once
        // it is opaque again.
        if (IsScenery(mesh) && paint.color.a >= 1) {
            scenery_.push_back({&mesh, nullptr, placing, paint});
            sceneryModels_.push_back(model);
            continue;
        }
        // Added before the transform, so the margin scales with the model. A diagonal of 5 gives
        // 1.5 on each side; models without bones need none.
        const Vec3 reach = Vec3::One() * (mesh.bindings.empty() ? 0 : mesh.bounds.Size().Length() * kClipReach);
        if (view.frustum.Touches(Bounds{mesh.bounds.min - reach, mesh.bounds.max + reach}.Transformed(placing))) {
            posed_.push_back({model, &mesh, placing, paint});
        }
        // Laid even if the model itself is out of view.
        AddBlobShadow(*model, quads);
    }

    // The scenery of earlier places is let go, before that of a new one takes its place.
    std::erase_if(uploaded_, [this](const auto& entry) {
        return std::ranges::count(scenery_, entry.first, &PlacedMesh::mesh) == 0;
    });
    // Waits until `posed_` is complete, because `BuffersOf` searches it before it drops vertices.
    // The pointers stay good while more entries are added, as a `std::map` doesn't move its
    // values.
    for (size_t i = 0; i < scenery_.size(); ++i) {
        scenery_[i].buffers = &BuffersOf(*sceneryModels_[i], *scenery_[i].mesh);
    }
}

const MeshBuffers& ModelPass::BuffersOf(const Model& model, const Mesh& mesh) {
    // Keyed by the mesh's address, so all models that show the same mesh share one upload.
    const auto [found, isNew] = uploaded_.try_emplace(&mesh);
    if (!isNew) return found->second;
    // Another pass may have let go of the vertices; asking for the data reads them back into the same mesh.
    const ModelAsset& asset = model.model;
    if (&mesh == asset.MeshWithoutVertices()) asset.Data();
    found->second.Upload(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
    // Unless a faded copy of it is still to be posed.
    if (&mesh == &asset.Data().mesh && std::ranges::count(posed_, &mesh, &Posed::mesh) == 0) {
        // Reached just for the asset's own whole mesh. One made by hiding nodes keeps its
        // vertices.
        asset.LetGoOfVertices();
    }
    return found->second;
}

void ModelPass::AddToBatch(const Model& model, const Mesh& mesh, const Affine& placing, const Paint& paint) {
    std::array<float, Model::kMaxBlendShapes> blendShapes;
    for (int i = 0; i < Model::kMaxBlendShapes; ++i) blendShapes[i] = model.BlendShapeWeight(i);
    // Without bones the whole mesh moves with a single transform.
    if (mesh.bindings.empty()) return batch_.Add(mesh, {&placing, 1}, paint, blendShapes);

    const ModelData& data = model.model.Data();
    poses_.clear();
    for (const ModelData::Node& node : data.nodes) poses_.push_back(node.rest);
    // The rest pose is the starting point, the animator changes it, and springs bend the outcome.
    // In another order the clip would be sampled over the bend.
    if (const auto* animator = model.GetComponent<Animator>()) animator->Sample(data, 0, poses_, blendShapes);
    if (auto* springs = model.GetComponent<SpringBones>(); springs && springs->IsLive()) springs->Bend(data, poses_);

    nodes_.clear();
    for (size_t i = 0; i < poses_.size(); ++i) {
        const int parent = data.nodes[i].parent;
        // One pass is enough because parents come before their children in the list. Roots start
        // from the model's placing, so every result is in world space.
        nodes_.push_back((parent < 0 ? placing : nodes_[parent]) * Affine(poses_[i]));
    }
    bones_.clear();
    // The inverse bind takes a vertex into the space of its bone's node, and the node's transform
    // takes it on into the world.
    for (const ModelData::Bone& bone : data.bones) bones_.push_back(nodes_[bone.node] * bone.inverseBind);
    batch_.Add(mesh, bones_, paint, blendShapes);
}

// Touches `posed_`, `batch_` and the scratch lists, none of which `DrawScenery` reads. Keep it so,
// or the two can no longer run at the same time.
void ModelPass::FillBatch(const View& view) {
    batch_.Clear();
    for (const auto& [model, mesh, placing, paint] : posed_) {
        AddToBatch(*model, *mesh, placing, paint);
        if (IsFigure(*model)) batch_.Outline(*mesh, view.eye);
    }
}

void ModelPass::Prepare(const View& view, const Environment& environment) {
    // Needs the buffers that `Gather` attached to the scenery.
    shadows_.Update(scenery_, environment.keyDirection);
    for (const gl::Program* program : {&batchProgram_, &sceneryProgram_, &liquidProgram_}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("viewProjection"), 1, GL_FALSE, view.viewProjection.data());
        Set(*program, "eye", view.eye);
        // The light's direction is negated, so shaders get the way from a surface to the light.
        Set(*program, "towardKey", -environment.keyDirection.Normalized());
        Set(*program, "key", Channels(environment.key));
        Set(*program, "fill", Channels(environment.fill));
        Set(*program, "rim", Channels(environment.rim));
        Set(*program, "fog", Channels(environment.fog));
        Set(*program, "shade", Shade(environment));
        glUniform2f(program->Uniform("fogRange"), environment.fogStart, environment.fogEnd);
        // The remainder is taken as a double, before precision is lost: 10805 seconds become 5.
        glUniform1f(program->Uniform("time"), float(std::fmod(Time::PreciseUnscaledNow(), kClockSeconds)));
    }
}

void ModelPass::DrawScenery(const View& view, const gl::Program& program, Mesh::Surface surface, int startAfter) const {
    program.Use();
    shadows_.BindFor(program);
    int sent = 0;
    const auto send = [&](const MeshBuffers& buffers, int first, int count) {
        buffers.Draw(first, count);
        // True once at most, when the running count crosses the limit. With 900 sent and a limit
        // of 1000, a run of 600 indices adds 200 triangles and starts the work. The default of
        // `INT_MAX` leaves it out.
        const bool isStartDue = sent < startAfter && sent + count / 3 >= startAfter;
        sent += count / 3;
        if (isStartDue) glFlush();
    };
    for (const PlacedMesh& placed : scenery_) {
        if (!view.frustum.Touches(placed.mesh->bounds.Transformed(placed.placing))) continue;
        glUniformMatrix3x4fv(program.Uniform("placing"), 1, GL_FALSE, placed.placing.rows[0]);
        Set(program, "tint", placed.paint.tint.WithAlpha(1));
        Set(program, "paint", placed.paint.color);
        Set(program, "flash", placed.paint.flash);
        // A mirrored placing reverses the winding on screen, and culling would otherwise remove
        // the outer faces.
        glFrontFace(placed.placing.IsMirroring() ? GL_CW : GL_CCW);

        int first = 0, count = 0;
        for (const Mesh::Part& part : placed.mesh->parts) {
            if (part.surface != surface || !view.frustum.Touches(part.bounds.Transformed(placed.placing))) continue;
            // Visible parts that follow each other are joined into one draw. Parts at 0 with 300
            // indices, 300 with 150 and 600 with 90 make two: 0 to 450 and 600 to 690. If the
            // first visible part doesn't start at 0, an empty run is sent before it.
            if (part.first != first + count) {
                send(*placed.buffers, first, count);
                first = part.first;
                count = 0;
            }
            count += part.count;
        }
        // Sends the last run, which the loop leaves open. It is empty if no part matched.
        send(*placed.buffers, first, count);
    }
    // The batch is drawn without setting a winding of its own, so the usual one must be back.
    glFrontFace(GL_CCW);
}

void ModelPass::DrawSolidScenery(const View& view, int startAfter) const {
    glEnable(GL_CULL_FACE);
    DrawScenery(view, sceneryProgram_, Mesh::Surface::Solid, startAfter);
    DrawScenery(view, liquidProgram_, Mesh::Surface::Liquid);
}

void ModelPass::DrawFigures() {
    // `FillBatch` must be finished by now, along with whatever else was added through `Batch()`.
    batch_.Upload();
    glEnable(GL_CULL_FACE);
    batchProgram_.Use();
    glUniform1f(batchProgram_.Uniform("marking"), 1);
    batch_.DrawSolid();
    // `DrawSeeThrough` uses the same program, where the uniform would otherwise still be on.
    glUniform1f(batchProgram_.Uniform("marking"), 0);
}

void ModelPass::DrawSeeThrough(const View& view) const {
    glEnable(GL_CULL_FACE);
    DrawScenery(view, sceneryProgram_, Mesh::Surface::SeeThrough);
    batchProgram_.Use();
    batch_.DrawSeeThrough();
}

}  // namespace engine
