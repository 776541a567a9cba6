#include "engine/ui/labels.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/elements.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kFaintestSeen = 0.05f;
// Interface units from the screen's edge over which a label fades out as it nears the edge, so that one carried out
// of the screen has gone before the edge would cut it.
constexpr float kEdgeMargin = 40;

// Grows to hold each point given; empty until then.
struct Bounds {
    std::optional<Box> box;

    void Add(Vec2 point) { box = box ? box->Union({point, point}) : Box{point, point}; }
    void Add(const Box& other) { box = box ? box->Union(other) : other; }
};

// False for a point behind the camera, which has no place on the screen.
bool AddSeen(const Camera& camera, Vec3 world, Bounds& bounds) {
    const Vec3 point = camera.WorldToScreenPoint(world);
    if (point.z <= 0) return false;
    bounds.Add(point.XY());
    return true;
}

// A text's box is often wider than what it reads; only that counts, and nothing when it reads nothing.
std::optional<Box> InkedBox(const Object& object, const Box& box) {
    const auto* text = object.GetComponent<Text>();
    if (!text || !text->IsEnabled()) return box;
    if (text->text.empty()) return std::nullopt;
    const Vec2 natural = text->NaturalSize(text->wraps ? box.Size().x : 0);
    const Vec2 inked{std::min(natural.x, box.Size().x), std::min(natural.y, box.Size().y)};
    using enum Text::Align;
    const float left = text->align == Left    ? box.min.x
                       : text->align == Right ? box.max.x - inked.x
                                              : box.Centre().x - inked.x / 2;
    const float bottom = box.Centre().y - inked.y / 2;
    return Box{{left, bottom}, {left + inked.x, bottom + inked.y}};
}

// Where an element of a canvas in the world lies on the screen; false when any of it is behind the camera.
bool AddWorldElement(const Camera& camera, const CanvasElement& element, Bounds& bounds) {
    const Pose pose = WorldPoseOf(*element.placement.canvas);
    const std::optional<Box> inked = InkedBox(*element.object, element.placement.box);
    if (!inked) return true;
    const Box inCanvas = element.placement.transform.Bounds(*inked);
    for (const Vec2 corner :
         {inCanvas.min, Vec2{inCanvas.max.x, inCanvas.min.y}, Vec2{inCanvas.min.x, inCanvas.max.y}, inCanvas.max}) {
        if (!AddSeen(camera, pose.TransformPoint({corner.x, corner.y, 0}), bounds)) return false;
    }
    return true;
}

std::optional<Box> BoxOfWorldBranch(const Camera& camera, const Object& root) {
    Bounds bounds;
    for (const CanvasElement& element : CollectBranch(root, Purpose::Touching)) {
        if (!AddWorldElement(camera, element, bounds)) return std::nullopt;
    }
    return bounds.box;
}

std::optional<Box> BoxOfScreenBranch(const Object& root) {
    Bounds bounds;
    for (const CanvasElement& element : CollectBranch(root, Purpose::Touching)) {
        if (element.alpha >= kFaintestSeen) bounds.Add(element.placement.transform.Bounds(element.placement.box));
    }
    return bounds.box;
}

std::optional<Box> BoxInTheWorld(const Camera& camera, const KeepClear& zone) {
    const Pose& pose = zone.GetObject().WorldPose();
    const Vec3 half = zone.size / 2;
    Bounds bounds;
    for (const float x : {-half.x, half.x}) {
        for (const float y : {-half.y, half.y}) {
            for (const float z : {-half.z, half.z}) {
                if (!AddSeen(camera, pose.TransformPoint(zone.center + Vec3{x, y, z}), bounds)) return std::nullopt;
            }
        }
    }
    return bounds.box;
}

bool IsOnAScreenCanvas(const Object& object) {
    const Canvas* canvas = object.GetComponentInParents<Canvas>();
    return canvas && canvas->space == Canvas::Space::Screen;
}

}  // namespace

void WorldLabel::Describe(Fields& fields) {
    BIND_FIELDS(fields, rank, fadeSeconds);
}

void KeepClear::Describe(Fields& fields) {
    BIND_FIELDS(fields, center, size, isForLabelsOnTop);
}

std::vector<KeptClearBox> KeptClearBoxes() {
    const Camera* camera = Camera::Main();
    std::vector<KeptClearBox> boxes;
    for (const KeepClear* zone : KeepClear::Live()) {
        std::optional<Box> box;
        if (IsOnAScreenCanvas(zone->GetObject())) {
            box = BoxOfScreenBranch(zone->GetObject());
        } else if (camera) {
            box = BoxInTheWorld(*camera, *zone);
        }
        if (box) boxes.push_back({*box, zone->isForLabelsOnTop});
    }
    return boxes;
}

void SettleWorldLabels() {
    const Camera* camera = Camera::Main();
    if (!camera || WorldLabel::Live().empty()) return;
    // World units from a label's pivot to the farthest of its corners.
    constexpr float kLargestLabel = 12;
    struct Placed {
        WorldLabel* label;
        std::optional<Box> box;
        bool isOnTop;
        float distance;
        int order;
    };
    std::vector<Placed> labels;
    for (WorldLabel* label : WorldLabel::Live()) {
        const Canvas* canvas = label->GetComponent<Canvas>();
        if (!canvas || !canvas->IsEnabled()) continue;
        // Most are far out of sight, as the town is in a fight: they need no box.
        if (!camera->IsInView(label->Position(), kLargestLabel)) {
            label->isClear_ = false;
            label->visibility_ = label->edgeShare_ = 0;
            continue;
        }
        labels.push_back({label, BoxOfWorldBranch(*camera, label->GetObject()), canvas->isOnTop,
                          DistanceSquared(label->Position(), camera->Position()), int(labels.size())});
    }
    std::ranges::sort(labels, {}, [](const Placed& placed) {
        return std::tuple(-placed.label->rank, placed.distance, placed.order);
    });

    if (labels.empty()) return;
    std::vector<KeptClearBox> taken = KeptClearBoxes();
    const float margin = kEdgeMargin * Screen::UnitScale();
    for (const Placed& placed : labels) {
        const std::optional<Box>& box = placed.box;
        WorldLabel& label = *placed.label;
        const float inside =
            box ? std::min({box->min.x, box->min.y, Screen::Width() - box->max.x, Screen::Height() - box->max.y}) : 0;
        label.edgeShare_ = Clamp01(inside / margin);
        const bool isClear = label.edgeShare_ > 0 && std::ranges::none_of(taken, [&](const KeptClearBox& other) {
                                 return (placed.isOnTop || !other.isForLabelsOnTop) && other.box.Overlaps(*box);
                             });
        label.isClear_ = isClear;
        if (isClear) taken.push_back({*box, false});
        const float step = label.fadeSeconds > 0 ? Time::UnscaledDelta() / label.fadeSeconds : 1;
        label.visibility_ = Clamp01(label.visibility_ + (isClear ? step : -step));
    }
}

REGISTER_COMPONENT(WorldLabel);
REGISTER_COMPONENT(KeepClear);

}  // namespace engine
