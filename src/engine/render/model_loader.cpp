// Reads binary glTF. Its space is right-handed, so x is mirrored on the way in.
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/render/model_data.h"

namespace engine {
namespace {

// Side, in model units, of the square x-z cells into which `SortIntoParts` cuts a large still
// model.
constexpr float kChunkSize = 12;
constexpr size_t kLeastChunkedTriangles = 4000;
// A vertex stores its bones as `uint8_t`, so 255 is the highest index it can name.
constexpr size_t kMaxBones = 256;

// Every failed check throws, and `ModelData::Load` catches it, so one bad detail gives up the
// whole model rather than a piece of it.
void Require(bool isRight, const char* problem) {
    if (!isRight) throw std::runtime_error(problem);
}

float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// The numbers of one accessor, whatever their stored type.
struct Table {
    // A default table has no values and a width of 1, so it has 0 rows. Callers use that as the
    // sign that an attribute is absent.
    size_t Rows() const { return values.size() / width; }
    // The checked `at` makes reading past the end of the list throw, which ends the load.
    float At(size_t row, size_t column = 0) const { return values.at(row * width + column); }
    Vec3 Triple(size_t row) const { return {At(row), At(row, 1), At(row, 2)}; }
    // Used for positions, normals and blend shape shifts alike, since each of them needs its x
    // negated. Scales go through `Triple`, as a mirror leaves them unchanged.
    Vec3 Point(size_t row) const { return Triple(row) * Vec3{-1, 1, 1}; }
    // Mirroring x keeps turns about x and reverses those about y and z, so a quarter turn to one
    // side about y becomes a quarter turn to the other.
    Quat Turn(size_t row) const { return {At(row), -At(row, 1), -At(row, 2), At(row, 3)}; }

    std::vector<float> values;
    size_t width = 1;
};

template <class Stored>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
    Stored value;
    // Copied rather than cast, because the bytes need not be aligned for the type.
    std::memcpy(&value, bytes, sizeof value);
    // Normalised integers are divided by the greatest value of their type: a `uint8_t` of 51 gives
    // 51 / 255 = 0.2.
    return isNormalized ? float(value) / float(std::numeric_limits<Stored>::max()) : float(value);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
        default: throw std::runtime_error("numbers of an unknown type");
    }
}

// One primitive of the file, read once however many nodes show it.
struct Piece {
    Mesh::Surface surface = Mesh::Surface::Solid;
    Mesh mesh;
};

// Corners index the joined vertex list of the model, not that of the piece they came from.
struct Triangle {
    Mesh::Surface surface;
    std::array<uint32_t, 3> corners;
};

// Good for one `Read`, which moves the result out. It keeps a reference to the file, which must
// outlive it.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file_(file), nodeOf_(file.nodes.size(), -1) {}

    // The order matters. Nodes come first because clips and meshes look them up, `isStill_` must
    // be settled before any mesh is placed, and parts are cut once all triangles are gathered.
    ModelData Read() {
        // A file that names no default scene has -1 here and gets its first one.
        for (const int root : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) AddNode(root, -1);
        for (const tinygltf::Animation& animation : file_.animations) AddClip(animation);
        // With no skin and no clip nothing inside the model moves, so vertices can be put straight
        // into model space without bones or bindings.
        isStill_ = file_.skins.empty() && file_.animations.empty();
        for (size_t source = 0; source < nodeOf_.size(); ++source) {
            if (nodeOf_[source] >= 0 && file_.nodes[source].mesh >= 0) AddMeshOf(file_.nodes[source], nodeOf_[source]);
        }
        // An island's ground is megabytes in each form, so each goes as soon as the next is made.
        pieces_.clear();
        // `AddPiece` fills a shape's list up to its own last vertex. If a piece of 100 vertices
        // has the shape and the next one of 50 has not, the list stops at 100 until it is extended
        // to 150 here.
        for (auto& shifts : data_.mesh.blendShapes) shifts.resize(data_.mesh.vertices.size());
        SortIntoParts();
        data_.hasTintedParts = std::ranges::any_of(data_.mesh.vertices, &Mesh::Vertex::isTinted);
        // Still models have no bindings, which `FindBulks` reads for every vertex.
        if (!isStill_) FindBulks();
        // The lists grew piece by piece, by doubling, and are kept for a long time.
        Mesh& mesh = data_.mesh;
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
        mesh.nodes.shrink_to_fit();
        mesh.bindings.shrink_to_fit();
        for (auto& shifts : mesh.blendShapes) shifts.shrink_to_fit();
        return std::move(data_);
    }

private:
    Table ReadTable(int index) const {
        const tinygltf::Accessor& accessor = file_.accessors.at(index);
        const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = file_.buffers.at(view.buffer).data;
        const int stride = accessor.ByteStride(view);
        // Refusing a count of 0 keeps `accessor.count - 1` below from wrapping around, and gives
        // every table that was read at least one row.
        Require(stride > 0 && accessor.count > 0 && accessor.count <= bytes.size(), "a broken accessor");
        const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const size_t start = view.byteOffset + accessor.byteOffset;

        Table table{.width = size_t(tinygltf::GetNumComponentsInType(accessor.type))};
        // The start is compared first so that the subtraction cannot wrap. The last row needs just
        // its own numbers, not a full stride: 3 rows of 3 floats at a stride of 16 need 2 * 16 +
        // 12 = 44 bytes.
        Require(start <= bytes.size() && (accessor.count - 1) * stride + table.width * size <= bytes.size() - start,
                "an accessor reaches beyond its buffer");
        table.values.reserve(accessor.count * table.width);
        for (size_t row = 0; row < accessor.count; ++row) {
            for (size_t column = 0; column < table.width; ++column) {
                table.values.push_back(ReadNumber(&bytes[start + row * stride + column * size], accessor));
            }
        }
        return table;
    }

    // A missing attribute is no error here; it gives a table without rows.
    Table ReadAttribute(const std::map<std::string, int>& attributes, const char* name) const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? Table() : ReadTable(found->second);
    }

    // Goes depth first and appends a node before its children, so a parent's index is lower than
    // its child's. `restInModel_` and the posing in `ModelPass::AddToBatch` rely on that.
    void AddNode(int source, int parent) {
        const tinygltf::Node& node = file_.nodes.at(source);
        // Also ends the recursion if nodes form a loop, as `nodeOf_` is set before the children
        // are visited.
        Require(nodeOf_[source] < 0, "a node has two parents");
        Require(node.matrix.empty(), "a node has a matrix instead of translation, rotation and scale");
        // Wraps a node's own numbers as a table, so that they are mirrored by the same methods as
        // those in buffers. Just row 0 is read, so a width of 4 does for lists of three too.
        const auto numbers = [](const std::vector<double>& list) { return Table{{list.begin(), list.end()}, 4}; };
        Pose rest;
        if (!node.translation.empty()) rest.position = numbers(node.translation).Point(0);
        if (!node.rotation.empty()) rest.rotation = numbers(node.rotation).Turn(0);
        if (!node.scale.empty()) rest.scale = numbers(node.scale).Triple(0);

        nodeOf_[source] = int(data_.nodes.size());
        data_.nodes.push_back({node.name, parent, rest});
        restInModel_.push_back(parent < 0 ? Affine(rest) : restInModel_[parent] * Affine(rest));
        for (const int child : node.children) AddNode(child, nodeOf_[source]);
    }

    // Turns a node's index in the file into its index in `data_.nodes`. Nodes that the scene
    // doesn't reach have none, and a clip or skin that uses one fails the load.
    int NodeOf(int source) const {
        Require(nodeOf_.at(source) >= 0, "a node outside the scene is used");
        return nodeOf_[source];
    }

    void AddClip(const tinygltf::Animation& animation) {
        // Animations that share a name share this clip, and a later track replaces an earlier one
        // for the same node and path.
        Clip& clip = data_.clips[animation.name];
        clip.nodes.resize(data_.nodes.size());
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            const Table times = ReadTable(sampler.input), values = ReadTable(sampler.output);
            // Replaces a track with one value per key. It is generic because positions, turns and
            // weights differ in type.
            const auto fill = [&](auto& track, auto valueAt) {
                track = {times.values, {}};
                for (size_t key = 0; key < track.times.size(); ++key) track.values.push_back(valueAt(key));
            };
            Clip::NodeTracks& tracks = clip.nodes[NodeOf(channel.target_node)];
            const std::string& path = channel.target_path;
            if (path == "translation") fill(tracks.position, [&](size_t key) { return values.Point(key); });
            if (path == "rotation") fill(tracks.rotation, [&](size_t key) { return values.Turn(key); });
            if (path == "scale") fill(tracks.scale, [&](size_t key) { return values.Triple(key); });
            if (path == "weights") {
                // Each key holds one weight per shape in a row: 30 numbers over 10 keys make 3
                // shapes, and shape 1 at key 2 is number 2 * 3 + 1 = 7. The weights belong to the
                // clip, not to the node that the channel names.
                const size_t count = values.Rows() / times.Rows();
                clip.blendShapes.resize(count);
                for (size_t shape = 0; shape < count; ++shape) {
                    fill(clip.blendShapes[shape], [&](size_t key) { return values.At(key * count + shape); });
                }
            }
            // Key times ascend in glTF, so the last one is where the track ends. The longest track
            // sets the clip's length.
            clip.length = std::max(clip.length, times.values.back());
        }

        if (!animation.extras.IsObject()) return;
        const tinygltf::Value& loop = animation.extras.Get("loop");
        const tinygltf::Value& events = animation.extras.Get("events");
        // A clip whose keys all lie at time 0 never loops, even if it is marked so.
        clip.loops = loop.IsBool() && loop.Get<bool>() && clip.length > 0;
        for (int i = 0; i < int(events.ArrayLen()); ++i) {
            const tinygltf::Value& event = events.Get(i);
            Require(event.IsObject(), "a clip's event is no record");
            // An event later than the last key is pulled back to the end: 1.5 in a clip of 1.2
            // seconds becomes 1.2.
            const float time = std::min(float(event.Get("time").GetNumberAsDouble()), clip.length);
            // Keeps events sorted by time. `upper_bound` puts one after those of equal time, so
            // these stay in the order of the file.
            clip.events.insert(std::ranges::upper_bound(clip.events, time, {}, &Clip::Cue::time),
                               {time, event.Get("name").Get<std::string>()});
        }
    }

    // Leaves vertices in the space of the node and counts indices from 0, so that the result can
    // be placed by `AddPiece` for each node that shows it.
    Piece ReadPiece(const tinygltf::Primitive& primitive) const {
        static const tinygltf::Material kPlain;
        const tinygltf::Material& material = primitive.material < 0 ? kPlain : file_.materials.at(primitive.material);
        const std::vector<double>& factor = material.pbrMetallicRoughness.baseColorFactor;
        const Table points = ReadAttribute(primitive.attributes, "POSITION");
        const Table normals = ReadAttribute(primitive.attributes, "NORMAL");
        const Table colors = ReadAttribute(primitive.attributes, "COLOR_0");
        const Table joints = ReadAttribute(primitive.attributes, "JOINTS_0");
        const Table weights = ReadAttribute(primitive.attributes, "WEIGHTS_0");
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices >= 0, "not indexed triangles");

        Piece piece;
        if (material.name == "liquid") piece.surface = Mesh::Surface::Liquid;
        // Blending outranks the name: a blended "liquid" is sorted as see-through, while its
        // vertices keep their liquid flag.
        if (material.alphaMode == "BLEND") piece.surface = Mesh::Surface::SeeThrough;
        // Holds what all vertices of the primitive share; the loop overwrites position, normal and
        // colour.
        Mesh::Vertex vertex{.isUnlit = ToByte(material.extensions.contains("KHR_materials_unlit")),
                            .isTinted = ToByte(material.name == "tint"),
                            .isLiquid = ToByte(material.name == "liquid")};
        for (size_t row = 0; row < points.Rows(); ++row) {
            const auto channel = [&](size_t i) {
                // Colours may have three or four channels. For three, or for none at all, the
                // missing ones count as 1 and the material's factor stands alone.
                return float(factor.at(i)) * (colors.Rows() && i < colors.width ? colors.At(row, i) : 1);
            };
            const float alpha = piece.surface == Mesh::Surface::SeeThrough ? channel(3) : 1;
            vertex.position = points.Point(row);
            vertex.normal = normals.Rows() ? normals.Point(row) : Vec3::Up();
            // glTF keeps these colours linear. Red, green and blue are encoded for storage in
            // bytes, while alpha stays as it is.
            vertex.color = ToBytes({ToSrgb(channel(0)), ToSrgb(channel(1)), ToSrgb(channel(2)), alpha});
            piece.mesh.vertices.push_back(vertex);
            if (joints.Rows()) piece.mesh.bindings.push_back(ReadBinding(joints, weights, row));
        }
        for (const float index : ReadTable(primitive.indices).values) {
            // Indices were read as floats like everything else. Without positions there are 0
            // rows, so the first index already fails.
            Require(index >= 0 && index < float(points.Rows()), "an index beyond the vertices");
            piece.mesh.indices.push_back(uint32_t(index));
        }
        for (const auto& target : primitive.targets) {
            const Table shifts = ReadAttribute(target, "POSITION");
            std::vector<Vec3>& shape = piece.mesh.blendShapes.emplace_back();
            for (size_t row = 0; row < points.Rows(); ++row) shape.push_back(shifts.Point(row));
        }
        return piece;
    }

    // Sorts a vertex's four joints by falling weight: weights 0.1, 0.6, 0.3, 0 give the order 1,
    // 2, 0, 3. `AddPiece`, `RestPosition` and `FindBulks` take `bones[0]` for the heaviest, so
    // this order must hold.
    static Mesh::Binding ReadBinding(const Table& joints, const Table& weights, size_t row) {
        std::array order{0, 1, 2, 3};
        std::ranges::sort(order, std::greater(), [&](int i) { return weights.At(row, i); });
        Mesh::Binding binding;
        for (int i = 0; i < 4; ++i) {
            binding.bones[i] = uint8_t(int(joints.At(row, order[i])));
            binding.weights[i] = weights.At(row, order[i]);
        }
        return binding;
    }

    // The index of the skin's first bone.
    int BonesOfSkin(int index) {
        // Nodes that share a skin share its bones. The entry is made while `data_.bones.size()` is
        // still the index that the skin's first bone will get.
        const auto [found, isNew] = firstBoneOfSkin_.try_emplace(index, data_.bones.size());
        if (!isNew) return found->second;
        const tinygltf::Skin& skin = file_.skins.at(index);
        const Table matrices = ReadTable(skin.inverseBindMatrices);
        for (size_t joint = 0; joint < skin.joints.size(); ++joint) {
            ModelData::Bone& bone = data_.bones.emplace_back(NodeOf(skin.joints[joint]));
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 4; ++column) {
                    // Mirrors the matrix on both sides, which flips the entries where either row
                    // or column is x but not both. Entry (0, 0) keeps its sign, while (0, 3), the
                    // x of the translation, changes it.
                    const float sign = (row == 0) == (column == 0) ? 1 : -1;
                    // glTF stores matrices column by column, and here they are kept as three rows.
                    // The fourth row is left out.
                    bone.inverseBind.rows[row][column] = sign * matrices.At(joint, column * 4 + row);
                }
            }
        }
        data_.isSkinned = true;
        return found->second;
    }

    void AddMeshOf(const tinygltf::Node& source, int node) {
        const auto [pieces, isNew] = pieces_.try_emplace(source.mesh);
        if (isNew) {
            for (const auto& primitive : file_.meshes.at(source.mesh).primitives) {
                pieces->second.push_back(ReadPiece(primitive));
            }
        }
        const bool isSkinned = source.skin >= 0;
        // For an unskinned node this is the index of the bone that the next line adds, so the two
        // must stay in this order.
        const int firstBone = isSkinned ? BonesOfSkin(source.skin) : int(data_.bones.size());
        // In a moving model each unskinned node with a mesh becomes a bone of its own, so that all
        // vertices can be posed in the same way.
        if (!isStill_ && !isSkinned) data_.bones.push_back({node});
        Require(data_.bones.size() <= kMaxBones, "too many moving parts");
        for (const Piece& piece : pieces->second) AddPiece(piece, node, firstBone, isSkinned);
    }

    void AddPiece(const Piece& piece, int node, int firstBone, bool isSkinned) {
        Mesh& mesh = data_.mesh;
        // Vertices of a still model are baked into model space here. Those of a moving one stay
        // where they are, for their bones to place.
        const Affine placing = isStill_ ? restInModel_[node] : Affine();
        const auto base = uint32_t(mesh.vertices.size());
        for (size_t i = 0; i < piece.mesh.vertices.size(); ++i) {
            Mesh::Vertex& vertex = mesh.vertices.emplace_back(piece.mesh.vertices[i]);
            vertex.position = placing.Point(vertex.position);
            vertex.normal = placing.Normal(vertex.normal);
            if (!isStill_) {
                Mesh::Binding& binding =
                    mesh.bindings.emplace_back(isSkinned ? piece.mesh.bindings.at(i) : Mesh::Binding());
                for (uint8_t& bone : binding.bones) {
                    // Joints count from the start of their skin: joint 3 of a skin whose bones
                    // begin at 10 becomes bone 13.
                    bone += firstBone;
                    Require(bone < data_.bones.size(), "a vertex is bound to a joint that is missing");
                }
            }
            mesh.nodes.push_back(isStill_ ? node : data_.bones[mesh.bindings.back().bones[0]].node);
        }

        mesh.blendShapes.resize(std::max(mesh.blendShapes.size(), piece.mesh.blendShapes.size()));
        for (size_t shape = 0; shape < piece.mesh.blendShapes.size(); ++shape) {
            // Vertices of earlier pieces that lack this shape get shifts of zero, which keeps the
            // list parallel to the vertices.
            mesh.blendShapes[shape].resize(base);
            for (const Vec3 shift : piece.mesh.blendShapes[shape]) {
                mesh.blendShapes[shape].push_back(placing.Direction(shift));
            }
        }

        const std::vector<uint32_t>& indices = piece.mesh.indices;
        // A mirroring placement turns triangles inside out. A swap of 1 turns corners a, b, c into
        // a, c, b, which sets them right.
        const int swap = placing.IsMirroring();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles_.push_back(
                {piece.surface, {base + indices[i], base + indices[i + 1 + swap], base + indices[i + 2 - swap]}});
        }
    }

    // Where a vertex lies in model space while at rest. In a moving model it follows its heaviest
    // bone alone, which is an approximation where several share it.
    Vec3 RestPosition(uint32_t vertex) const {
        const Vec3 position = data_.mesh.vertices[vertex].position;
        if (isStill_) return position;
        const ModelData::Bone& bone = data_.bones[data_.mesh.bindings[vertex].bones[0]];
        return restInModel_[bone.node].Point(bone.inverseBind.Point(position));
    }

    // Patches follow each other in rows along x, so those in view mostly join up into a few runs.
    void SortIntoParts() {
        Mesh& mesh = data_.mesh;
        // Moving models stay whole, since a patch's bounds would not hold once its vertices move.
        // Without chunks every cell is (0, 0), which leaves one part per surface.
        const bool isChunked = isStill_ && triangles_.size() >= kLeastChunkedTriangles;
        std::map<std::tuple<Mesh::Surface, int, int>, std::vector<uint32_t>> patches;
        for (const auto& [surface, corners] : triangles_) {
            Vec3 cell;
            for (const uint32_t corner : corners) {
                // Sums up to the triangle's centre in cells: corners at x 10, 14 and 18 have their
                // centre at 14, and 14 / 12 falls into cell 1. A triangle is never split, so it
                // may stick out of its cell.
                if (isChunked) cell += RestPosition(corner) / (3 * kChunkSize);
            }
            std::vector<uint32_t>& patch = patches[{surface, FloorToInt(cell.z), FloorToInt(cell.x)}];
            patch.insert(patch.end(), corners.begin(), corners.end());
        }
        mesh.indices.reserve(triangles_.size() * 3);
        triangles_ = {};

        for (const auto& [key, indices] : patches) {
            Mesh::Part& part = mesh.parts.emplace_back(std::get<0>(key), int(mesh.indices.size()), int(indices.size()));
            // Taken from the vertices themselves, so the bounds also cover triangles that stick
            // out of the cell.
            for (const uint32_t index : indices) part.bounds.Add(RestPosition(index));
            mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
            mesh.bounds.Add(part.bounds);
        }
    }

    void FindBulks() {
        std::vector<float> counts(data_.nodes.size());
        for (size_t i = 0; i < data_.mesh.vertices.size(); ++i) {
            const ModelData::Bone& bone = data_.bones[data_.mesh.bindings[i].bones[0]];
            Vec3& bulk = data_.nodes[bone.node].bulk;
            // A running mean, in the node's own space, of the vertices bound most heavily to it:
            // 2, 4 and 9 give 2, then 3, then 5.
            bulk += (bone.inverseBind.Point(data_.mesh.vertices[i].position) - bulk) / ++counts[bone.node];
        }
    }

    const tinygltf::Model& file_;
    ModelData data_;
    bool isStill_ = true;
    std::vector<int> nodeOf_;
    // Parallel to `data_.nodes`.
    std::vector<Affine> restInModel_;
    std::map<int, int> firstBoneOfSkin_;
    std::map<int, std::vector<Piece>> pieces_;
    std::vector<Triangle> triangles_;
};

}  // namespace

// Never throws a `std::exception` on to the caller: any such failure is logged and gives an empty
// model.
ModelData ModelData::Load(const std::string& path) {
    try {
        tinygltf::Model file;
        {
            // Read into the model, which is all that is needed of it.
            const std::string bytes = ReadContentFile(path).value_or("");
            std::string problem, warning;
            // A file that couldn't be read arrives here as zero bytes, which the parser turns down
            // like any other broken file.
            if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
                    &file, &problem, &warning, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
                throw std::runtime_error(problem);
            }
        }
        return Reader(file).Read();
    } catch (const std::exception& failure) {
        LogError("{}: not a usable model: {}", path, failure.what());
        return {};
    }
}

}  // namespace engine
