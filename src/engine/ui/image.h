// Shows a sprite, tinted by `color`; without a sprite it is a plain rectangle. A sprite that has borders is stretched
// in nine slices.
#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Fit { Stretch, KeepAspect, Cover };
    // The part that `fillAmount` shows: from the left, from the bottom, or clockwise from the top. A sliced sprite is
    // shortened instead of cut, so that a bar keeps its round end.
    enum class Fill { Horizontal, Vertical, Radial };

    void Describe(Fields& fields) override;
    Vec2 NaturalSize(float width) const override;
    void Paint(Painter& painter, const Box& box) const override;

    Sprite sprite;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    // Fills from the right, from the top, or anticlockwise.
    bool isFillReversed = false;
    float borderScale = 1;
    bool isGrey = false;
    // Shifts a whole, unsliced picture by shares of its size; what leaves at one edge comes back at the other.
    Vec2 textureOffset;
};

namespace tween {
Tween FillAmount(Image& image, float to, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
}  // namespace tween

}  // namespace engine
