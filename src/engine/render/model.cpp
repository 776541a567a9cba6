/*
 * Keeps one shared entry for each model name, to which every ModelAsset of that name points.
 * Data() loads an entry on first use and reads it again after LetGoOfVertices or
 * LetGoOfUnusedScenery has dropped something, so its callers need not check. Entries are never
 * erased, only emptied, which keeps those pointers good. Model adds what belongs to one showing:
 * colours, a fading flash, hidden nodes and blend shape weights.
 */
#include "engine/render/model.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/model_data.h"
#include "engine/scene/scene.h"

namespace engine {

REGISTER_COMPONENT(Model);

namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("models/{}.glb", name);
}

Mesh CopyWithout(const ModelData& data, const std::vector<std::string>& names) {
    std::vector<bool> isHidden;
    for (const ModelData::Node& node : data.nodes) {
        // One pass is enough, because a parent comes before its children and its answer is already
        // in the list.
        isHidden.push_back(std::ranges::count(names, node.name) > 0 || (node.parent >= 0 && isHidden[node.parent]));
    }
    Mesh mesh = data.mesh;
    mesh.indices.clear();
    for (Mesh::Part& part : mesh.parts) {
        const int first = int(mesh.indices.size());
        for (int i = part.first; i < part.first + part.count; i += 3) {
            const uint32_t* corners = &data.mesh.indices[i];
            // The first corner's node decides for the whole triangle. Vertices all stay, so
            // indices, bindings and blend shapes still match them.
            if (!isHidden[mesh.nodes[corners[0]]]) mesh.indices.insert(mesh.indices.end(), corners, corners + 3);
        }
        // Parts close up but keep their number and order: with runs of 300 and 90, hiding 60
        // indices of the first gives 0..240 and 240..330.
        part.first = first;
        part.count = int(mesh.indices.size()) - first;
    }
    return mesh;
}

}  // namespace

struct ModelAsset::Entry {
    // A map, because adding an entry must not move the others that assets point to.
    static auto& All() {
        static auto& entries = *new std::map<std::string, Entry, std::less<>>;
        return entries;
    }

    // Null when there is no such model.
    static Entry* Find(std::string_view name) {
        if (const auto found = All().find(name); found != All().end()) return &found->second;
        if (!ContentExists(PathOf(name))) return nullptr;
        return &All().emplace(name, Entry{std::string(name)}).first->second;
    }

    // Still, and large enough to be worth reading again. Copies without some nodes stay, because their addresses
    // may be taken for another's.
    bool IsScenery() const {
        // Once the vertices are gone their count is zero, so the flag has to vouch for the size.
        return data && data->clips.empty() && data->bones.empty() &&
               (isWithoutVertices || data->mesh.vertices.size() >= kLeastSceneryVertices) && partialMeshes.empty();
    }

    // Islands' grounds have a hundred thousand; the largest props a few thousand.
    static constexpr size_t kLeastSceneryVertices = 20000;

    std::string name;
    std::optional<ModelData> data;
    // Its mesh has only parts and bounds: the rest is on the graphics side.
    bool isWithoutVertices = false;
    // Keyed by the names in their given order, so the same nodes listed otherwise make a second
    // copy.
    std::map<std::vector<std::string>, Mesh> partialMeshes;
};

ModelAsset::ModelAsset(std::string_view name) : entry_(Entry::Find(name)) {
    if (!entry_) LogError("{}: no such model", PathOf(name));
}

bool ModelAsset::Exists(std::string_view name) {
    return Entry::Find(name) != nullptr;
}

void ModelAsset::LetGoOfUnusedScenery() {
    std::set<const Entry*> named;
    for (const Handle<Model>& model : FindAllInScene<Model>(true)) named.insert(model->model.entry_);
    for (auto& [name, entry] : Entry::All()) {
        if (entry.IsScenery() && !named.contains(&entry)) {
            entry.data.reset();
            // Must be cleared along with the data, because MeshWithoutVertices takes the flag as
            // proof that there is data to point into.
            entry.isWithoutVertices = false;
        }
    }
}

const std::string& ModelAsset::Name() const {
    static const std::string kNone;
    return entry_ ? entry_->name : kNone;
}

bool ModelAsset::IsLoaded() const {
    return entry_ && entry_->data;
}

const ModelData& ModelAsset::Data() const {
    static const ModelData kNone;
    if (!entry_) return kNone;
    // Loading into the same place keeps the mesh where those who drew it know it.
    if (!entry_->data || entry_->isWithoutVertices) {
        // A broken file leaves an empty ModelData here, which counts as loaded, so it is not read
        // again at each call.
        entry_->data = ModelData::Load(PathOf(entry_->name));
        entry_->isWithoutVertices = false;
    }
    return *entry_->data;
}

const Mesh& ModelAsset::MeshWithout(const std::vector<std::string>& nodes) const {
    if (!entry_ || nodes.empty()) return Data().mesh;
    // The reference handed out stays good, since map nodes do not move and copies are never
    // dropped.
    const auto [found, isNew] = entry_->partialMeshes.try_emplace(nodes);
    if (isNew) found->second = CopyWithout(Data(), nodes);
    return found->second;
}

void ModelAsset::LetGoOfVertices() const {
    if (!entry_ || !entry_->IsScenery() || entry_->isWithoutVertices) return;
    Mesh& mesh = entry_->data->mesh;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Mesh::Vertex>().swap(mesh.vertices);
    std::vector<uint32_t>().swap(mesh.indices);
    std::vector<int>().swap(mesh.nodes);
    entry_->isWithoutVertices = true;
}

const Mesh* ModelAsset::MeshWithoutVertices() const {
    return entry_ && entry_->isWithoutVertices ? &entry_->data->mesh : nullptr;
}

void ReadValue(const Source& source, ModelAsset& field) {
    const std::string& name = source.value.AsString();
    if (source.Expect(ModelAsset::Exists(name), "the name of a model")) field = ModelAsset(name);
}

void Model::Describe(Fields& fields) {
    BIND_FIELDS(fields, model, tint, color, shadowRadius, hiddenNodes_);
    std::vector<float> blendShapes;
    BIND_FIELDS(fields, blendShapes);
    // A list of two weights sets the first two and leaves the rest; weights beyond kMaxBlendShapes
    // are dropped.
    std::copy_n(blendShapes.begin(), std::min(blendShapes.size(), blendShapes_.size()), blendShapes_.begin());
}

void Model::Flash(Color flashColor, float seconds) {
    // Keeps flashSeconds_ above zero, since FlashColor divides by it. A flash already under way
    // carries on.
    if (seconds <= 0) return;
    flashColor_ = flashColor;
    flashSeconds_ = seconds;
    flashEnd_ = Time::PreciseNow() + seconds;
}

Color Model::FlashColor() const {
    // Fades in a straight line: an alpha of 0.75 is 0.375 at half time, and 0 from the end on.
    return flashColor_.WithAlpha(flashColor_.a * Clamp01(float(flashEnd_ - Time::PreciseNow()) / flashSeconds_));
}

void Model::SetNodeHidden(std::string_view node, bool isHidden) {
    // Erasing first keeps a name from being listed twice when it is hidden again.
    std::erase(hiddenNodes_, node);
    if (isHidden) hiddenNodes_.emplace_back(node);
}

std::optional<Pose> Model::JointPose(std::string_view joint) const {
    const ModelData& data = model.Data();
    int node = data.FindNode(joint);
    if (node < 0) return std::nullopt;

    const Animator* animator = GetComponent<Animator>();
    Pose pose;
    // Climbs from the joint to its root, putting each parent's pose on the left: for a hand on an
    // arm on a body, body * arm * hand. A node that the animator leaves alone keeps its rest pose.
    for (; node >= 0; node = data.nodes[node].parent) {
        Pose local = data.nodes[node].rest;
        if (animator) animator->Sample(data, node, {&local, 1});
        pose = local * pose;
    }
    return GetObject().WorldPose() * pose;
}

Bounds Model::RestBounds() const {
    return model.Data().mesh.bounds;
}

}  // namespace engine
