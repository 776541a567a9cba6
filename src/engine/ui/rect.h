// Where the objects of an interface lie. Each object under a `Canvas` has a box, in interface units with y up. Its
// local position is the way from its anchor in the parent's box to its pivot; its local scale and its rotation about z
// apply around the pivot, so local tweens work as they do anywhere. Its *world* position means nothing: use
// `ScreenPosition` and its relatives below.
//
//     {"name": "Gold", "position": [-170, -80], "components": {"Rect": {"anchor": "top-right", "size": [280, 72]}}}
//
//   anchor   centre (the default), left, right, top, bottom, top-left, top-right, bottom-left, bottom-right; stretch,
//            stretch-x, stretch-y, or along one side stretch-top, -bottom, -left, -right; or [x0, y0, x1, y1] in 0..1
//   pivot    one of the first nine, or [x, y]; the centre by default, whatever the anchor
//   size     [w, h]; 0 takes the size of the object's image, text or layout. On a stretched axis it is added
//   margin   kept free inside the parent on the stretched axes
//
// Without a `Rect`, an object with an `Image` of a sprite has that sprite's size, and any other fills its parent.
#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/sprite.h"

namespace engine {

struct Box {
    Vec2 min, max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // The point at these shares of the width and the height.
    constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    constexpr Box Inset(Edges e) const { return {min + Vec2{e.left, e.bottom}, max - Vec2{e.right, e.top}}; }
    // The smallest box that holds both.
    constexpr Box Union(const Box& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    constexpr Box Intersection(const Box& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
};

// A part of the parent's box, as shares of it: a point, a line or an area.
struct Anchor {
    Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
};
void ReadValue(const Source& source, Anchor& field);

class Rect : public Component {
public:
    void Describe(Fields& fields) override;

    Anchor anchor;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size;
    Edges margin;
    // Keeps to its anchor although its parent has a `Layout`.
    bool ignoresLayout = false;
};

// The size of the object's box in its own units, as anchors and layouts make it right now.
Vec2 BoxSize(const Object& object);

// These are in screen pixels, and also answer for hidden objects and for those outside any canvas (through the camera).
Vec2 ScreenPosition(const Object& object);
Box ScreenBox(const Object& object);
inline Vec2 ScreenCentre(const Object& object) {
    return ScreenBox(object).Centre();
}

// The local position that would put the pivot of an object on a screen canvas at this pixel.
Vec3 LocalPositionAt(const Object& object, Vec2 screenPosition);
inline void SetScreenPosition(Object& object, Vec2 screenPosition) {
    object.SetLocalPosition(LocalPositionAt(object, screenPosition));
}
// Changes the parent and keeps the place and size on the screen.
void SetParentOnScreen(Object& object, Object& parent);

namespace tween {
inline Tween MoveOnScreen(Object& object, Vec2 screenPosition, float duration) {
    return MoveLocal(object, LocalPositionAt(object, screenPosition), duration);
}
}  // namespace tween

}  // namespace engine
