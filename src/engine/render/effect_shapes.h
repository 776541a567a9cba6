// Turns the live sprites, particles, trails and beams into quads and meshes for one picture.
#pragma once

#include "engine/render/mesh_buffers.h"
#include "engine/render/quad_batch.h"

namespace engine {

void GatherEffects(const View& view, QuadBatch& quads, MeshBatch& meshes);

}  // namespace engine
