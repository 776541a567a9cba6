// Draws the live models: scenery from buffers that stay uploaded, patch by patch, and all the rest as one batch.
#pragma once

#include <climits>
#include <map>

#include "engine/render/ground_shadows.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/view.h"

namespace engine {

class Environment;
class Model;
class QuadBatch;

class ModelPass {
public:
    ModelPass();

    // Finds what is in view and lays its shadows into `quads`.
    void Gather(const View& view, QuadBatch& quads);
    // May change the bound framebuffer and the viewport.
    void Prepare(const View& view, const Environment& environment);
    // Starts the rasteriser once `startAfter` triangles of it are sent, if that many are.
    void DrawSolidScenery(const View& view, int startAfter) const;

    // Poses what was gathered, apart from the scenery, into the batch, which takes more until `DrawFigures`. Needs no
    // GL, and may run on another thread while the scenery is drawn.
    void FillBatch(const View& view);
    MeshBatch& Batch() { return batch_; }
    // The solid part of the batch, whose alpha is the figures' marks (see `SceneTarget`).
    void DrawFigures();
    void DrawSeeThrough(const View& view) const;

private:
    // Something in view that goes into the batch.
    struct Posed {
        const Model* model;
        const Mesh* mesh;
        Affine placing;
        Paint paint;
    };

    void AddToBatch(const Model& model, const Mesh& mesh, const Affine& placing, const Paint& paint);
    const MeshBuffers& BuffersOf(const Model& model, const Mesh& mesh);
    void DrawScenery(const View& view, const gl::Program& program, Mesh::Surface surface,
                     int startAfter = INT_MAX) const;

    gl::Program batchProgram_, sceneryProgram_, liquidProgram_;
    MeshBatch batch_;
    GroundShadows shadows_;
    std::map<const Mesh*, MeshBuffers> uploaded_;
    std::vector<PlacedMesh> scenery_;
    // Parallel to `scenery_`.
    std::vector<const Model*> sceneryModels_;
    std::vector<Posed> posed_;
    // Scratch space for posing one model.
    std::vector<Pose> poses_;
    std::vector<Affine> nodes_, bones_;
};

}  // namespace engine
