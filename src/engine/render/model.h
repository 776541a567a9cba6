// Draws a model at its object's pose. An `Animator` on the same object moves its joints. Large models without joints or
// clips are scenery: they are drawn in culled chunks and cast shadows on the ground.
//
//     "Model": {"model": "creatures/goblin", "tint": "#ff8040", "shadowRadius": 1.2, "hiddenNodes": ["cape"]}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/render/geometry.h"
#include "engine/render/live_list.h"

namespace engine {

struct Mesh;
struct ModelData;

// Names models/<name>.glb, which is loaded when first needed and kept for the whole run, but for the ground of a place.
class ModelAsset {
public:
    ModelAsset() = default;
    // Empty, after a logged error, when there is no such model.
    explicit ModelAsset(std::string_view name);
    static bool Exists(std::string_view name);
    // Lets go of the large still models that no model in the scene names, such as the ground of an island left behind,
    // since a run visits dozens. Each is read again when next wanted. For scene changes: no step may hold on to one.
    static void LetGoOfUnusedScenery();

    explicit operator bool() const { return entry_ != nullptr; }
    bool operator==(const ModelAsset&) const = default;

    const std::string& Name() const;
    // Whether its data is in memory.
    bool IsLoaded() const;
    // A model without anything in it stands in for none, or for a broken file.
    const ModelData& Data() const;
    // Its triangles, less those of some nodes and of all below them.
    const Mesh& MeshWithout(const std::vector<std::string>& nodes) const;
    // For large still models, once they stay uploaded: keeps the parts and bounds of the mesh, and lets go of its
    // vertices and indices, which an island's ground has megabytes of. Whatever asks for its data reads it again.
    void LetGoOfVertices() const;
    // The whole mesh, with parts and bounds alone, after `LetGoOfVertices`; otherwise null.
    const Mesh* MeshWithoutVertices() const;

private:
    struct Entry;
    Entry* entry_ = nullptr;
};

void ReadValue(const Source& source, ModelAsset& field);

class Model : public Listed<Model> {
public:
    static constexpr int kMaxBlendShapes = 4;

    void Describe(Fields& fields) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Lights the whole model up, fading over `seconds` of game time.
    void Flash(Color flashColor = Color::White().WithAlpha(0.75f), float seconds = 0.13f);
    // The present flash; its alpha is how much of it is left.
    Color FlashColor() const;

    // Weights run from 0 to 1, and are added to those of the playing clip.
    float BlendShapeWeight(int index) const { return blendShapes_.at(index); }
    void SetBlendShapeWeight(int index, float weight) { blendShapes_.at(index) = weight; }

    // Hides a node of the model with all that is below it.
    void SetNodeHidden(std::string_view node, bool isHidden);
    const std::vector<std::string>& HiddenNodes() const { return hiddenNodes_; }

    // Where a joint is now, in the world; nothing when the model has none of that name.
    std::optional<Pose> JointPose(std::string_view joint) const;
    // Around the model at rest, in its own space.
    Bounds RestBounds() const;

    // May be replaced at any time: clips and attachments carry on by name.
    ModelAsset model;
    // Colours the parts whose material is "tint".
    Color tint;
    // Multiplies everything.
    Color color;
    // Of the soft round shadow on the ground (y = 0) below it. Unless authored, a skinned model gets one that fits it.
    std::optional<float> shadowRadius;

private:
    std::array<float, kMaxBlendShapes> blendShapes_{};
    std::vector<std::string> hiddenNodes_;
    Color flashColor_;
    double flashEnd_ = 0;
    float flashSeconds_ = 1;
};

}  // namespace engine
