// Shows how full the soul bag is, and starts the lesson about a full bag.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class UISoulBar : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    void SetBarFill();

    Handle<Image> bar_value;
    Handle<Text> txt_value, txt_soul, txt_full;
    Handle<Object> soulIcon_normal, soulIcon_rewarded;
    bool isFullWarningOpen = false;

private:
    void Full(bool isFull);
};

}  // namespace game
