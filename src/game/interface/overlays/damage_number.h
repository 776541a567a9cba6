// The number that pops up over a character that was hit, then rises and fades. `UICharacters` lends it from a pool.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class UICharacters;

class DamageNumber : public Component {
public:
    void LateStep() override;

    void Show(UICharacters& layer, int damage, Color color, Object& anchor);

private:
    // Nearer numbers are drawn over farther ones, as their characters are: the numbers of one swing into a crowd then
    // overlap like a fanned hand of cards, each showing its top, instead of a jumble.
    void TakeItsPlaceInDepth();
    // 0 for the first number on a character, then one past the highest that is still shown there.
    int NextSlotOn(const Object& anchor) const;

    Handle<UICharacters> layer_;
    Handle<Object> anchor_;
    // Where the anchor was last seen: it may go with its character.
    Vec3 place_;
    double shownAt_ = 0;
    // From the camera to the anchor when the number was shown, in world units.
    float depth_ = 0;
    int slot_ = 0;
    // Away from the anchor's place on the screen, in interface units.
    Vec2 scatter_;
};

}  // namespace game
