// The root of an interface, and what acts on a whole branch of one. Children are drawn over their parent, and later
// siblings over earlier ones.
#pragma once

#include "engine/ui/rect.h"

namespace engine {

class Canvas : public Component {
public:
    enum class Space {
        // Covers the screen: 1080 x 1920 units, and more in one direction when the screen has another shape.
        Screen,
        // Lies in its object's xy plane, readable from -z, with the size of its `Rect`. Takes no touches.
        World,
    };

    void Describe(Fields& fields) override;
    void EnableStep() override;
    void DisableStep() override;

    Space space = Space::Screen;
    // A higher one is drawn over, and touched before, a lower one. A canvas inside another keeps its place in that
    // one's layout, and only changes the order of its branch.
    int sortOrder = 0;

    // In the world: the length of one interface unit; whether it turns to the camera whatever its object's rotation;
    // whether it shows through what stands in front of it.
    float unitSize = 0.03f;
    bool facesCamera = false;
    bool isOnTop = false;
};

// Fades, disables or lets touches through everything on and below its object. `tween::Fade` works on it.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    float alpha = 1;
    // When false the controls below do not respond, but keep their look.
    bool interactable = true;
    // When false touches pass through the whole branch.
    bool blocksTouches = true;
};

// Cuts off whatever its descendants show, or could be touched at, outside its box.
class Mask : public Component {
public:
    void Describe(Fields& fields) override;

    Edges padding;
};

}  // namespace engine
