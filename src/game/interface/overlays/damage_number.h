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
    Handle<UICharacters> layer_;
    Handle<Object> anchor_;
    // Where the anchor was last seen: it may go with its character.
    Vec3 place_;
    double shownAt_ = 0;
};

}  // namespace game
