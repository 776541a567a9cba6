// What every pass of one picture needs to know about the camera.
#pragma once

#include "engine/render/camera.h"

namespace engine {

struct View {
    View(const Camera& camera, int widthInPixels)
        : viewProjection(camera.ViewProjection()),
          frustum(viewProjection),
          eye(camera.Position()),
          right(camera.GetObject().Right()),
          up(camera.GetObject().Up()),
          forward(camera.Forward()),
          pixelsPerUnit(float(widthInPixels) /
                        Distance(camera.ViewportToWorldPoint({0, 0, 1}), camera.ViewportToWorldPoint({1, 0, 1}))) {}

    float Depth(Vec3 point) const { return Dot(point - eye, forward); }
    // The point that covers the same pixel from `lead` nearer.
    Vec3 Nearer(Vec3 point, float lead) const { return Lerp(point, eye, std::min(lead / Distance(point, eye), 0.5f)); }

    Mat4 viewProjection;
    Frustum frustum;
    Vec3 eye, right, up, forward;
    // At depth 1.
    float pixelsPerUnit;
};

}  // namespace engine
