// Labels in the world: the signs, banners and bubbles that stand about a scene on canvases of their own and are drawn
// over it. One rule places them all. Each keeps clear of the places that must stay in sight (`KeepClear`: a figure, a
// pointer, the parts of a screen's interface) and of the other labels; where it cannot, it gives way and fades out,
// and once it is clear again it fades back in. A label gives way while any of it lies off the screen, on a place kept
// clear, or on a label that stays and ranks above it; of two that rank alike, the one nearer the camera stays. Near
// the screen's edge it is also fainter the nearer it comes, so that the edge never cuts one that is shown.
#pragma once

#include "engine/render/live_list.h"
#include "engine/ui/rect.h"

namespace engine {

// On the object of a canvas in the world.
class WorldLabel : public Listed<WorldLabel> {
public:
    void Describe(Fields& fields) override;

    // How much of it is drawn now, 0..1.
    float Visibility() const { return visibility_ * edgeShare_; }
    // Whether it stood clear at the last settling.
    bool IsClear() const { return isClear_; }

    int rank = 0;
    float fadeSeconds = 0.15f;

private:
    friend void SettleWorldLabels();

    float visibility_ = 0, edgeShare_ = 0;
    bool isClear_ = false;
};

// A place that labels keep clear of. On an object of a screen's canvas it is the object's box together with those of
// the shown graphics below it, as far as they are not faded out. On any other object it is a box of the world about
// the object's pivot, in the object's own units, seen through the main camera.
class KeepClear : public Listed<KeepClear> {
public:
    void Describe(Fields& fields) override;

    Vec3 center, size;
    // Only labels drawn over the scene (`Canvas::isOnTop`) keep clear of it. The others lie among the scene's things,
    // such as the writing on a floor, which a figure walking over it covers as it covers the floor.
    bool isForLabelsOnTop = false;
};

struct KeptClearBox {
    Box box;
    bool isForLabelsOnTop;
};
// The boxes on the screen, in pixels, of what labels keep clear of; empty ones are left out.
std::vector<KeptClearBox> KeptClearBoxes();

// Fades every label in or out by the rule above. Once a frame, after the late steps, when everything has moved.
void SettleWorldLabels();

}  // namespace engine
