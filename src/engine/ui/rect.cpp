/*
 * Answers where an object lies on the screen and finds the local position that would move it to a
 * given pixel. Each answer comes from a fresh `Place`. Points on a world canvas go on through its
 * world pose and the main camera, and objects on no canvas use their world position instead.
 */
#include "engine/ui/rect.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

Vec2 ThroughCamera(Vec3 point) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(point).XY() : Screen::Centre();
}

// From where a placement's transform leads, to the screen.
Vec2 ToScreen(const Canvas& canvas, Vec2 point) {
    // A screen canvas's transforms already end in pixels.
    if (canvas.space == Canvas::Space::Screen) return point;
    return ThroughCamera(WorldPoseOf(canvas).TransformPoint({point.x, point.y, 0}));
}

}  // namespace

void ReadValue(const Source& source, Anchor& field) {
    static const std::map<std::string, Anchor> kStretching{
        {"stretch", {{0, 0}, {1, 1}}},         {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-y", {{0.5f, 0}, {0.5f, 1}}}, {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    // Stretching names come first, then four numbers; what is left must be a point. "stretch-top"
    // runs from (0, 1) to (1, 1), so it stretches in x alone.
    if (const auto found = kStretching.find(source.value.AsString()); found != kStretching.end()) {
        field = found->second;
    } else if (std::array<float, 4> shares{}; source.value.Size() == shares.size()) {
        ReadValue(source, shares);
        field = {{shares[0], shares[1]}, {shares[2], shares[3]}};
    } else {
        ReadBoxPoint(source, field.min);
        field.max = field.min;
    }
}

void Rect::Describe(Fields& fields) {
    // The wrapper refers to the member and makes reading accept names such as "top-left" as well
    // as numbers.
    BoxPoint namedPivot{pivot};
    fields.Bind("pivot", namedPivot);
    BIND_FIELDS(fields, anchor, size, margin, ignoresLayout);
}

Vec2 BoxSize(const Object& object) {
    const std::optional<Placement> placement = Place(object);
    // With no room to stretch in, open axes take the natural size.
    return placement ? placement->box.Size() : Sizing(object, false).SizeIn({});
}

Vec2 ScreenPosition(const Object& object) {
    const std::optional<Placement> placement = Place(object);
    return placement ? ToScreen(*placement->canvas, placement->transform.origin) : ThroughCamera(object.Position());
}

Box ScreenBox(const Object& object) {
    const std::optional<Placement> placement = Place(object);
    if (!placement) return {ThroughCamera(object.Position()), ThroughCamera(object.Position())};
    const Box bounds = placement->transform.Bounds(placement->box);
    return {ToScreen(*placement->canvas, bounds.min), ToScreen(*placement->canvas, bounds.max)};
}

Vec3 LocalPositionAt(const Object& object, Vec2 screenPosition) {
    const std::optional<Placement> parent = object.Parent() ? Place(*object.Parent()) : std::nullopt;
    if (!parent) return object.LocalPosition();
    const std::optional<Vec2> to = parent->transform.Undo(screenPosition);
    // An object whose parent has a placement has one too, so this needs no check. Subtracting the
    // two undone points cancels anchor, margin and slot: at 2 pixels a unit, going from pixel 100
    // to 160 adds 30.
    const std::optional<Vec2> from = parent->transform.Undo(Place(object)->transform.origin);
    const Vec2 way = to && from ? *to - *from : Vec2{};
    return object.LocalPosition() + Vec3{way.x, way.y, 0};
}

void SetParentOnScreen(Object& object, Object& parent) {
    // Place and pivot must be read before the parent changes, since both the box and the transform
    // depend on it.
    const std::optional<Placement> before = Place(object);
    const Vec2 pivot = Sizing(object, false).pivot;
    object.SetParent(&parent, false);
    const std::optional<Placement> holder = Place(parent);
    if (!before || !holder) return;

    Rect* rect = object.GetComponent<Rect>();
    if (!rect) rect = &object.AddComponent<Rect>();
    // A point anchor with a fixed size keeps the new parent's box from stretching the object.
    rect->anchor = {};
    rect->pivot = pivot;
    rect->size = before->box.Size();
    // Divides pixels per unit before by those of the new parent: 3 over 1.5 gives a scale of 2.
    object.SetLocalScale(SafeDivide({before->transform.right.Length(), before->transform.up.Length(), 1},
                                    {holder->transform.right.Length(), holder->transform.up.Length(), 1}));
    // Comes after the new anchor, because it corrects the distance from where the object lies by
    // then.
    SetScreenPosition(object, before->transform.origin);
}

REGISTER_COMPONENT(Rect);

}  // namespace engine
