// Something that an interface shows in its object's box. `tween::Fade` works on it.
#pragma once

#include "engine/ui/rect.h"

namespace engine {

class Painter;

class Graphic : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, color, blocksTouches); }

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The size that it would like; `width` is that of its box, or 0 when that is still open.
    virtual Vec2 NaturalSize(float width) const = 0;
    virtual void Paint(Painter& painter, const Box& box) const = 0;

    Color color;
    // Keeps touches from the controls behind it, as a panel or a dimmer should.
    bool blocksTouches = false;
};

}  // namespace engine
