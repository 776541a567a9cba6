// The bubble over a figure in the world (template UI/SpeechBubble). It turns to the camera and grows with its text. It
// is a world label, which gives way where it is not in the clear (engine/ui/labels.h): a keeper's words stay before
// small talk, and one with a warning before either.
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
    bool HasWarning() const { return image && image->IsShown(); }

    // The text wraps at this width, in interface units.
    float widestLine_ = 400;
    // A villager's, which gives way to any other.
    bool isSmallTalk_ = false;
    std::optional<Vec3> imageStartScale_;
};

}  // namespace game
