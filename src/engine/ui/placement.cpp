/*
 * Turns anchors, sizes and margins into a box around an object's pivot, plus a transform that
 * leads out of it. `Place` climbs to the top of the tree, starts at a canvas and comes back down
 * through `PlaceChild`, one level at a time. On the way a parent's layout may replace the area
 * that the anchors give. No result is stored, so a question about a deep object repeats the work
 * for its ancestors.
 */
#include "engine/ui/placement.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

Vec2 NaturalSize(const Object& object, float width) {
    if (const auto* layout = object.GetComponent<Layout>()) return layout->NaturalSize(width);
    const auto* graphic = object.GetComponent<Graphic>();
    return graphic ? graphic->NaturalSize(width) : Vec2{};
}

// The pivot becomes the origin, so a transform turns and scales around it. Size (280, 72) with
// pivot (1, 0.5) gives (-280, -36) to (0, 36).
Box AroundPivot(Vec2 size, Vec2 pivot) {
    return {-(size * pivot), size - size * pivot};
}

}  // namespace

// Solves point = origin + right * x + up * y by determinants. With right (2, 0), up (0, 4) and a
// way of (6, 8), the area is 8 and the answer (24, 16) / 8 = (3, 2).
std::optional<Vec2> Transform2D::Undo(Vec2 point) const {
    const float area = right.x * up.y - right.y * up.x;
    if (std::abs(area) < 1e-12f) return std::nullopt;
    const Vec2 way = point - origin;
    return Vec2{way.x * up.y - way.y * up.x, way.y * right.x - way.x * right.y} / area;
}

Box Transform2D::Bounds(const Box& box) const {
    const Vec2 half = box.Size() / 2, centre = (*this)(box.Centre());
    // The absolute values make this the upright box around a turned one: after a quarter turn,
    // half sizes (3, 1) reach (1, 3).
    const Vec2 reach{std::abs(right.x * half.x) + std::abs(up.x * half.y),
                     std::abs(right.y * half.x) + std::abs(up.y * half.y)};
    return {centre - reach, centre + reach};
}

Sizing::Sizing(const Object& object, bool isLaidOut) : object(object) {
    if (const auto* rect = object.GetComponent<Rect>()) {
        anchor = rect->anchor;
        pivot = rect->pivot;
        size = rect->size;
        margin = rect->margin;
        ignoresLayout = rect->ignoresLayout;
    } else if (const auto* image = object.GetComponent<Image>(); !isLaidOut && !(image && image->sprite)) {
        // In a layout the anchor stays a point instead, so `SizeIn` yields the natural size.
        anchor = {{0, 0}, {1, 1}};
    }
}

Vec2 Sizing::SizeIn(Vec2 room) const {
    // On a stretched axis, a room of 800 with margins of 20 and 20 and size 0 gives 760.
    const Vec2 stretched =
        room * (anchor.max - anchor.min) + size - Vec2{margin.left + margin.right, margin.top + margin.bottom};
    // The room is tested, not the result: margins that use up the room give 0, not the natural
    // size.
    const bool hasWidth = StretchesX() ? room.x > 0 : size.x > 0;
    const bool hasHeight = StretchesY() ? room.y > 0 : size.y > 0;
    const Vec2 given{std::max(0.f, StretchesX() ? stretched.x : size.x),
                     std::max(0.f, StretchesY() ? stretched.y : size.y)};
    if (hasWidth && hasHeight) return given;
    const Vec2 natural = NaturalSize(object, hasWidth ? given.x : 0);
    return {hasWidth ? given.x : natural.x, hasHeight ? given.y : natural.y};
}

Placement PlaceCanvas(const Canvas& canvas) {
    if (canvas.space == Canvas::Space::World) {
        const Sizing sizing(canvas.GetObject(), false);
        return {{}, AroundPivot(sizing.SizeIn({}), sizing.pivot), &canvas};
    }
    // Pixels per unit. At 1.5, a screen of 1080 by 1920 is a box of 720 by 1280 units around its
    // centre.
    const float scale = Screen::UnitScale();
    return {{Screen::Centre(), {scale, 0}, {0, scale}}, AroundPivot(Screen::Size() / scale, {0.5f, 0.5f}), &canvas};
}

Placement PlaceChild(const Placement& parent, const Object& child, const std::optional<Box>& slot) {
    const Sizing sizing(child, slot.has_value());
    Box area{parent.box.At(sizing.anchor.min), parent.box.At(sizing.anchor.max)};
    // As 0 or 1, these cancel the margins on an axis that isn't stretched.
    const float x = sizing.StretchesX(), y = sizing.StretchesY();
    area = slot.value_or(
        area.Inset({sizing.margin.left * x, sizing.margin.top * y, sizing.margin.right * x, sizing.margin.bottom * y}));

    const Pose& pose = child.LocalPose();
    // The pivot lies at its own share of the area; for a point anchor that is the anchor itself.
    // With the anchor at 400 and a local x of -170, it lands at 230.
    const Transform2D local{area.At(sizing.pivot) + pose.position.XY(),
                            (pose.rotation * Vec3::Right()).XY() * pose.scale.x,
                            (pose.rotation * Vec3::Up()).XY() * pose.scale.y};
    const Vec2 size = slot ? slot->Size() : sizing.SizeIn(parent.box.Size());
    return {parent.transform * local, AroundPivot(size, sizing.pivot), parent.canvas};
}

std::optional<Placement> Place(const Object& object) {
    const std::optional<Placement> parent = object.Parent() ? Place(*object.Parent()) : std::nullopt;
    if (!parent) {
        // A canvas is looked for just where the parent has no placement, so one nested in another
        // is placed like any child.
        const auto* canvas = object.GetComponent<Canvas>();
        return canvas ? std::optional(PlaceCanvas(*canvas)) : std::nullopt;
    }
    const auto* layout = object.Parent()->GetComponent<Layout>();
    const bool isLaidOut = layout && layout->IsEnabled();
    // The arrangement needs an entry for each sibling index; an empty entry leaves the child to
    // its anchors.
    return PlaceChild(*parent, object, isLaidOut ? layout->Arrange(parent->box)[object.SiblingIndex()] : std::nullopt);
}

Pose WorldPoseOf(const Canvas& canvas) {
    Pose pose = canvas.GetObject().WorldPose();
    pose.scale *= canvas.unitSize;
    if (const Camera* camera = Camera::Main(); camera && canvas.facesCamera) pose.rotation = camera->Rotation();
    return pose;
}

void ReadBoxPoint(const Source& source, Vec2& field) {
    static const std::map<std::string, Vec2> kNamed{
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    if (!source.value.IsString()) return ReadValue(source, field);
    const auto found = kNamed.find(source.value.AsString());
    if (source.Expect(found != kNamed.end(), "a place such as \"top-left\" or \"centre\"")) field = found->second;
}

}  // namespace engine
