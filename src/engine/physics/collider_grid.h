// Where the live colliders lie, so that a ray or a volume looks only at those near it. The ground is cut into square
// cells, and each collider is filed under every cell that the box along the world's axes around it touches; one that
// spans very many lies in a list that every question reads. A collider is filed again whenever its object may have
// moved or it changes shape, before the next question. Only the physics code itself uses it.
#pragma once

#include <unordered_map>

#include "engine/physics/collider.h"

namespace engine {

class ColliderGrid {
public:
    // Files a collider that has just become live; gives its place, which stays its own until Remove.
    uint32_t Add(Collider& collider, uint64_t serial);
    void Remove(uint32_t slot);
    // The collider in this place has a new shape, of its own accord.
    void Reshape(uint32_t slot) { reshaped_.push_back(slot); }
    // Files again whatever may have moved or changed shape since the last call.
    void Refresh();

    // Visits each collider that may meet the stretch from `from` to `to`, once, in no particular order, with the serial
    // under which it was filed. Call Refresh first.
    template <class Visit>
    void ForEachAlong(Vec3 from, Vec3 to, Visit visit);
    // The same for a box along the world's axes.
    template <class Visit>
    void ForEachWithin(Vec3 low, Vec3 high, Visit visit);

private:
    // The cells from (left, near) to (right, far), both included.
    struct Area {
        bool operator==(const Area&) const = default;
        bool Meets(const Area& other) const {
            return left <= other.right && other.left <= right && near <= other.far && other.near <= far;
        }
        int64_t CellCount() const { return int64_t(right - left + 1) * (far - near + 1); }

        int left = 0, near = 0, right = -1, far = -1;
    };

    struct Entry {
        Handle<Collider> collider;
        Handle<Object> object;
        // Only ever compared, as the key of `slotsOf_`.
        const Object* objectKey = nullptr;
        uint64_t serial = 0;
        Area area;
        bool isWide = false;
        bool isUsed = false;
        // The question that last visited it.
        uint64_t visit = 0;
    };

    static Area AreaOf(Vec3 low, Vec3 high);
    // Where the entry's collider lies now: its area and whether it is wide.
    static Entry Placed(const Entry& entry);
    std::vector<uint32_t>& Bucket(int x, int z);
    void Refit(uint32_t slot);
    void File(uint32_t slot);
    void Unfile(uint32_t slot);

    template <class Visit>
    void VisitArea(const Area& area, Visit& visit);
    template <class Visit>
    void VisitEntry(uint32_t slot, Visit& visit);
    template <class Visit>
    void VisitAll(Visit& visit);

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    std::vector<std::vector<uint32_t>> buckets_;
    std::vector<uint32_t> wide_;
    std::vector<uint32_t> reshaped_;
    std::vector<Handle<Object>> moved_;
    std::unordered_map<const Object*, std::vector<uint32_t>> slotsOf_;
    uint64_t lastVisit_ = 0;
};

namespace detail {

// In metres, on the ground.
inline constexpr float kGridCell = 4;
// Covers the rounding of the shapes' own arithmetic.
inline constexpr float kGridMargin = 0.05f;
// A ray across more cells than this looks at every collider, which is cheaper then.
inline constexpr int kLongestGridWalk = 64;
// Farther out, in metres, places are not filed by cell.
inline constexpr float kFarthestGridded = 1e6f;

inline bool IsGridded(Vec3 point) {
    return std::abs(point.x) < kFarthestGridded && std::abs(point.z) < kFarthestGridded;
}

}  // namespace detail

template <class Visit>
void ColliderGrid::VisitEntry(uint32_t slot, Visit& visit) {
    Entry& entry = entries_[slot];
    if (entry.visit == lastVisit_) return;
    entry.visit = lastVisit_;
    Collider* collider = entry.collider.Get();
    if (collider && collider->IsLive() && collider->serial_ == entry.serial) visit(*collider, entry.serial);
}

template <class Visit>
void ColliderGrid::VisitArea(const Area& area, Visit& visit) {
    for (int x = area.left; x <= area.right; ++x) {
        for (int z = area.near; z <= area.far; ++z) {
            for (const uint32_t slot : Bucket(x, z)) {
                if (entries_[slot].area.Meets(area)) VisitEntry(slot, visit);
            }
        }
    }
}

template <class Visit>
void ColliderGrid::VisitAll(Visit& visit) {
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        if (entries_[slot].isUsed) VisitEntry(slot, visit);
    }
}

template <class Visit>
void ColliderGrid::ForEachAlong(Vec3 from, Vec3 to, Visit visit) {
    ++lastVisit_;
    for (const uint32_t slot : wide_) VisitEntry(slot, visit);
    const Vec3 way = to - from;
    const int pieces = std::max(CeilToInt(way.Flat().Length() / detail::kGridCell), 1);
    if (!detail::IsGridded(from) || !detail::IsGridded(to) || pieces > detail::kLongestGridWalk) return VisitAll(visit);
    // Each piece is no longer than a cell, so the box around it touches four cells at most.
    for (int i = 0; i < pieces; ++i) {
        const Vec3 start = from + way * (float(i) / float(pieces)), end = from + way * (float(i + 1) / float(pieces));
        VisitArea(AreaOf({std::min(start.x, end.x), 0, std::min(start.z, end.z)},
                         {std::max(start.x, end.x), 0, std::max(start.z, end.z)}),
                  visit);
    }
}

template <class Visit>
void ColliderGrid::ForEachWithin(Vec3 low, Vec3 high, Visit visit) {
    ++lastVisit_;
    for (const uint32_t slot : wide_) VisitEntry(slot, visit);
    const Area area = AreaOf(low, high);
    if (!detail::IsGridded(low) || !detail::IsGridded(high) || area.CellCount() > detail::kLongestGridWalk) {
        return VisitAll(visit);
    }
    VisitArea(area, visit);
}

}  // namespace engine
