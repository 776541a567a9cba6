// One of the magic shop's slots for the skills that the player casts, with a button that empties it.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class UIShopContentMagician;
class UIShopControllerMagician;
struct SkillScriptable;

class UISelectedSkillBackground : public Component {
public:
    // The picture appears this long after the slot is taken, as the flying icon lands.
    static constexpr float kArrivalSeconds = 0.2f;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void Init(UIShopControllerMagician& controller);
    void SetSkill(UIShopContentMagician& row);
    void CancelSkill();

    Handle<Button> btn_exit;
    Handle<Image> img;
    Asset<SkillScriptable> selectedSkill;
    // The row that was last put here; kept when the slot is emptied.
    Handle<UIShopContentMagician> ShopContentMagician;

private:
    Handle<UIShopControllerMagician> shopControllerMagician_;
    Sprite defaultImage_;
};

}  // namespace game
