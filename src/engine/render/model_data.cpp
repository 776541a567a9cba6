/*
 * Looks up nodes and clips by name and samples clips between their keys; a node's missing track
 * gives its rest value, a missing blend shape track gives 0.
 */
#include "engine/render/model_data.h"

namespace engine {
namespace {

template <class Value>
Value ValueAt(const Clip::Track<Value>& track, float time, Value fallback) {
    if (track.times.empty()) return fallback;
    // The first key later than `time`: with keys at 0, 1 and 3, time 2 gives next = 2 and blends
    // values 1 and 2 halfway. Times outside the keys hold the first or last value.
    const size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    if (next == 0) return track.values.front();
    if (next == track.times.size()) return track.values.back();
    return Lerp(track.values[next - 1], track.values[next],
                InverseLerp(track.times[next - 1], track.times[next], time));
}

}  // namespace

Pose Clip::Sample(int node, float time, const Pose& rest) const {
    const NodeTracks& tracks = nodes[node];
    return {ValueAt(tracks.position, time, rest.position), ValueAt(tracks.rotation, time, rest.rotation),
            ValueAt(tracks.scale, time, rest.scale)};
}

float Clip::SampleBlendShape(size_t shape, float time) const {
    return shape < blendShapes.size() ? ValueAt(blendShapes[shape], time, 0.f) : 0;
}

int ModelData::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? -1 : int(found - nodes.begin());
}

const Clip* ModelData::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

// Parents have lower numbers, so climbing stops at the ancestor or below it. A node is inside
// itself; nothing is inside -1.
bool ModelData::IsInside(int node, int ancestor) const {
    while (node > ancestor) node = nodes[node].parent;
    return node == ancestor && ancestor >= 0;
}

}  // namespace engine
