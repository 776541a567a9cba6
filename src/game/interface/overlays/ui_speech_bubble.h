// The bubble over a figure in the world (template UI/SpeechBubble). It turns to the camera, and grows with its text.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class UISpeechBubble : public Component {
public:
    void Describe(Fields& fields) override;
    void LateStep() override;

    // With `warning`, a pulsing sign is shown too.
    void SetText(std::string_view locaKey, bool warning);
    void SetText(std::string_view locaKey);
    void SetTextWithoutLocalization(std::string text);

    // The warning sign, if it has one.
    Handle<Object> image;
    Handle<Text> bubbleText;

private:
    // The text wraps at this width, in interface units.
    float widestLine_ = 400;
    std::optional<Vec3> imageStartScale_;
};

}  // namespace game
