// One reel of a slot machine that rolls skills. Two images take turns to drop through its window.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

struct SkillScriptable;

class UISkillSpiner : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    // Turns `spinTime` times, 0.3 s each, and stops on the skill. The first moves the images only up and down.
    void BeginSpinY(int spinTime, const SkillScriptable* selectedSkill, Callback onComplete = {});
    void BeginSpin(int spinTime, const SkillScriptable* selectedSkill, Callback onComplete = {});

    // The first shows the result.
    Handle<Image> img_rewardIcon, img_rewardIconSpin;
    // The window, and the places above and below it; siblings of the images.
    Handle<Object> centerPos, topPos, botPos;
    bool isSetNativeSize = false;
    // Optional.
    Handle<Text> txt_skillName;

private:
    using Mover = Tween (*)(Object& image, Vec3 to, float duration);

    void Spin(Mover move, int spinTime, const SkillScriptable* selectedSkill, Callback onComplete);
    void Show(Image& image, const SkillScriptable& skill) const;
};

}  // namespace game
