/*
 * Keeps each collider's slot in the hashed ground cells that its bounding box touches, or in
 * `wide_` if it is too large or too far out. Add files a slot and Remove frees it for reuse. In
 * between, Refresh takes the objects that moved and the slots noted by Reshape, and Refit files
 * again those whose cells changed. An entry's `area` and `isWide` must always describe where it is
 * filed now, because Unfile finds the slot by them.
 */
#include "engine/physics/collider_grid.h"

namespace engine {
namespace {

constexpr size_t kBucketCount = 1024;
// A collider that touches more cells than this is read by every question.
constexpr int64_t kMostCells = 64;
}  // namespace

ColliderGrid::Area ColliderGrid::AreaOf(Vec3 low, Vec3 high) {
    using detail::kGridCell, detail::kGridMargin;
    // Rounding down keeps cells even across zero: with cells of 4 and a margin of 0.05, x from -1
    // to 5 gives cells -1 to 1.
    return {FloorToInt((low.x - kGridMargin) / kGridCell), FloorToInt((low.z - kGridMargin) / kGridCell),
            FloorToInt((high.x + kGridMargin) / kGridCell), FloorToInt((high.z + kGridMargin) / kGridCell)};
}

std::vector<uint32_t>& ColliderGrid::Bucket(int x, int z) {
    if (buckets_.empty()) buckets_.resize(kBucketCount);
    // Different cells can share a bucket, so a reader has to compare areas before it trusts a slot
    // found here.
    const uint32_t mixed = uint32_t(x) * 73856093u ^ uint32_t(z) * 19349663u;
    return buckets_[mixed % kBucketCount];
}

uint32_t ColliderGrid::Add(Collider& collider, uint64_t serial) {
    uint32_t slot = uint32_t(entries_.size());
    if (free_.empty()) {
        entries_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    Entry& entry = entries_[slot];
    Object& object = collider.GetObject();
    entry = {.collider = &collider, .object = &object, .objectKey = &object, .serial = serial, .isUsed = true};
    object.Watch();
    slotsOf_[&object].push_back(slot);
    collider.gridSlot_ = slot;
    const Entry placed = Placed(entry);
    entry.area = placed.area;
    entry.isWide = placed.isWide;
    File(slot);
    return slot;
}

void ColliderGrid::Remove(uint32_t slot) {
    // Unfile needs the entry's old area, so it must run before the entry is cleared.
    Entry& entry = entries_[slot];
    Unfile(slot);
    if (entry.object) entry.object->Unwatch();
    // The key may have been taken by a later object at the same address, which shares the list until this is gone.
    const auto slots = slotsOf_.find(entry.objectKey);
    std::erase(slots->second, slot);
    if (slots->second.empty()) slotsOf_.erase(slots);
    entry = {};
    free_.push_back(slot);
}

void ColliderGrid::Refresh() {
    Object::TakeMoved(moved_);
    for (const Handle<Object>& object : moved_) {
        if (const auto slots = slotsOf_.find(object.Get()); slots != slotsOf_.end()) {
            for (const uint32_t slot : slots->second) Refit(slot);
        }
    }
    for (const uint32_t slot : reshaped_) Refit(slot);
    reshaped_.clear();
}

void ColliderGrid::Refit(uint32_t slot) {
    // UINT32_MAX, the `gridSlot_` of a collider not yet filed, ends here.
    if (slot >= entries_.size()) return;
    Entry& entry = entries_[slot];
    const Collider* collider = entry.collider.Get();
    // A slot noted by Reshape may since have been freed or given to another collider, and a
    // collider may have become live again under a new serial.
    if (!entry.isUsed || !collider || !collider->IsLive() || collider->serial_ != entry.serial) return;
    const Entry placed = Placed(entry);
    if (placed.area == entry.area && placed.isWide == entry.isWide) return;
    Unfile(slot);
    entry.area = placed.area;
    entry.isWide = placed.isWide;
    File(slot);
}

ColliderGrid::Entry ColliderGrid::Placed(const Entry& entry) {
    const Shape shape = entry.collider->WorldShape();
    const Vec3 reach = shape.Reach(), low = shape.center - reach, high = shape.center + reach;
    Entry placed;
    placed.area = AreaOf(low, high);
    // An area of 8 by 8 cells is still filed by cell; 9 by 8 makes 72 and is wide.
    placed.isWide = !detail::IsGridded(low) || !detail::IsGridded(high) || placed.area.CellCount() > kMostCells;
    return placed;
}

void ColliderGrid::File(uint32_t slot) {
    const Entry& entry = entries_[slot];
    if (entry.isWide) return wide_.push_back(slot);
    // If two cells of the area share a bucket, the slot is pushed there twice; Unfile walks the
    // same cells and drops one copy for each.
    for (int x = entry.area.left; x <= entry.area.right; ++x) {
        for (int z = entry.area.near; z <= entry.area.far; ++z) Bucket(x, z).push_back(slot);
    }
}

void ColliderGrid::Unfile(uint32_t slot) {
    const Entry& entry = entries_[slot];
    const auto drop = [slot](std::vector<uint32_t>& list) {
        const auto found = std::ranges::find(list, slot);
        if (found == list.end()) return;
        *found = list.back();
        list.pop_back();
    };
    if (entry.isWide) return drop(wide_);
    for (int x = entry.area.left; x <= entry.area.right; ++x) {
        for (int z = entry.area.near; z <= entry.area.far; ++z) drop(Bucket(x, z));
    }
}

}  // namespace engine
