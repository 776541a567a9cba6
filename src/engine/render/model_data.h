// What a model file holds, in the game's space and ready to pose and draw. `ModelAsset` owns it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/geometry.h"

namespace engine {

using Bytes4 = std::array<uint8_t, 4>;

inline uint8_t ToByte(float share) {
    return uint8_t(Clamp01(share) * 255 + 0.5f);
}
inline Bytes4 ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// All meshes of a model as one list of triangles.
struct Mesh {
    enum class Surface { Solid, Liquid, SeeThrough };

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Bytes4 color{};
        // Each 0 or 255.
        uint8_t isUnlit = 0, isTinted = 0, isLiquid = 0;
        // Set only while a figure is drawn: which of a few marks its pixels take, for the line around it.
        uint8_t mark = 0;
    };

    // Indices into the model's bones, the strongest first; unused places weigh nothing.
    struct Binding {
        Bytes4 bones{};
        std::array<float, 4> weights{1};
    };

    // A run of indices with one kind of surface; in a large still model, also from one patch of ground.
    struct Part {
        Surface surface;
        int first = 0, count = 0;
        Bounds bounds;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;
    // These run parallel to the vertices. A still model has no bindings: its vertices are already in place.
    std::vector<int> nodes;
    std::vector<Binding> bindings;
    std::vector<std::vector<Vec3>> blendShapes;
};

struct Clip {
    template <class Value>
    struct Track {
        std::vector<float> times;
        std::vector<Value> values;
    };

    struct NodeTracks {
        Track<Vec3> position;
        Track<Quat> rotation;
        Track<Vec3> scale;
    };

    struct Cue {
        float time;
        std::string name;
    };

    // Whatever has no track stays as in `rest`.
    Pose Sample(int node, float time, const Pose& rest) const;
    float SampleBlendShape(size_t shape, float time) const;

    float length = 0;
    bool loops = false;
    // In rising time.
    std::vector<Cue> events;
    std::vector<NodeTracks> nodes;
    std::vector<Track<float>> blendShapes;
};

struct ModelData {
    struct Node {
        std::string name;
        // Comes before the node; -1 for none.
        int parent = -1;
        Pose rest;
        // The middle of the vertices that it moves, in its own space.
        Vec3 bulk;
    };

    // Takes vertices from where they were modelled to a node's space.
    struct Bone {
        int node;
        Affine inverseBind;
    };

    // Nothing in it, after a logged error, when the file is broken.
    static ModelData Load(const std::string& path);

    // -1 and null when there is none.
    int FindNode(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;
    bool IsInside(int node, int ancestor) const;

    std::vector<Node> nodes;
    std::vector<Bone> bones;
    std::map<std::string, Clip, std::less<>> clips;
    Mesh mesh;
    bool isSkinned = false;
    // Some of its vertices take the tint of whoever shows it; without any, a tint changes nothing.
    bool hasTintedParts = false;
};

}  // namespace engine
