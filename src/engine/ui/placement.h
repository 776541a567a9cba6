// Works out where objects lie on their canvas. Nothing is kept between questions; only the interface layer uses this.
#pragma once

#include "engine/ui/canvas.h"

namespace engine {

// A move, turn and stretch of the plane.
struct Transform2D {
    Vec2 origin, right{1, 0}, up{0, 1};

    constexpr Vec2 Turn(Vec2 way) const { return right * way.x + up * way.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
    constexpr Transform2D operator*(const Transform2D& inner) const {
        return {(*this)(inner.origin), Turn(inner.right), Turn(inner.up)};
    }
    // Nothing when the plane has been squashed flat.
    std::optional<Vec2> Undo(Vec2 point) const;
    Box Bounds(const Box& box) const;
};

struct Placement {
    // From the object's units, around its pivot, to pixels (on the screen) or to the canvas's units (in the world).
    Transform2D transform;
    Box box;
    const Canvas* canvas = nullptr;
};

// How an object is anchored and sized, with or without a `Rect`.
struct Sizing {
    Sizing(const Object& object, bool isLaidOut);

    bool StretchesX() const { return anchor.max.x > anchor.min.x; }
    bool StretchesY() const { return anchor.max.y > anchor.min.y; }
    // An axis of `room` that is 0 is still open: stretching along it gives the natural size.
    Vec2 SizeIn(Vec2 room) const;

    const Object& object;
    Anchor anchor;
    Vec2 pivot{0.5f, 0.5f}, size;
    Edges margin;
    bool ignoresLayout = false;
};

Placement PlaceCanvas(const Canvas& canvas);
// `slot` is the box that the parent's layout gives it, if any.
Placement PlaceChild(const Placement& parent, const Object& child, const std::optional<Box>& slot);
// Nothing for an object that is on no canvas.
std::optional<Placement> Place(const Object& object);

// From the units of a canvas in the world to the world.
Pose WorldPoseOf(const Canvas& canvas);

// Reads "top-left" and the like, or [x, y].
void ReadBoxPoint(const Source& source, Vec2& field);

struct BoxPoint {
    Vec2& point;
    friend void ReadValue(const Source& source, BoxPoint& field) { ReadBoxPoint(source, field.point); }
};

}  // namespace engine
