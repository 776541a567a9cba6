// A perspective camera that looks along its object's +z. The one shown last is the main camera, which the scene is
// drawn from. It needs no window. Screen points are in the pixels of `Screen`, from the bottom left; viewport points
// are the same as 0..1. The z of both is the distance in front of the camera, negative behind it.
#pragma once

#include "engine/render/geometry.h"
#include "engine/render/live_list.h"

namespace engine {

class Camera : public Listed<Camera> {
public:
    // Null when no camera is shown.
    static Camera* Main() { return Live().empty() ? nullptr : Live().back(); }

    void Describe(Fields& fields) override;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The unit direction from the camera through a pixel.
    Vec3 ScreenPointToDirection(Vec2 screen) const;
    // Whether any of a ball is in the picture.
    bool IsInView(Vec3 centre, float radius = 0) const;

    Mat4 ViewProjection() const;

    // Degrees from bottom to top on a 9:16 screen. As with the interface, other shapes show more, never less.
    float fieldOfView = 50;
    // Interface units at the top of the screen that an interface covers. A screen with width to spare, such as 3:4,
    // gives the picture up to that much more height, all of it above, so that the rest of the screen frames what the
    // whole of a 9:16 one does.
    float coveredTop = 0;
    float nearDistance = 2;
    float farDistance = 400;

private:
    // Half the width and height of the picture at distance 1.
    Vec2 HalfExtent() const;
    // How far the middle of the picture lies above the camera's axis, in halves of its height.
    float Lift() const;
};

}  // namespace engine
