// The bubble over a figure in the world (template UI/SpeechBubble). It turns to the camera, grows with its text,
// and fades out where the edge of the screen or the HUD would cut it, or where it covers a bubble that matters more.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class UISpeechBubble : public Component {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override { shown_.emplace_back(this); }
    void DisableStep() override;
    void LateStep() override;

    // With `warning`, a pulsing sign is shown too.
    void SetText(std::string_view locaKey, bool warning);
    void SetText(std::string_view locaKey);
    void SetTextWithoutLocalization(std::string text);

    // The warning sign, if it has one.
    Handle<Object> image;
    Handle<Text> bubbleText;

private:
    bool IsInTheClear(const Camera& camera) const;
    bool GivesWayTo(const UISpeechBubble& other, const Camera& camera) const;
    Box Outline() const;

    // Those shown, so that one can give way to another; there are a dozen at most.
    static inline std::vector<Handle<UISpeechBubble>> shown_;

    // The text wraps at this width, in interface units.
    float widestLine_ = 400;
    // Small talk, which gives way to whatever another bubble says; between equals, the farther one gives way.
    bool isSmallTalk_ = false;
    std::optional<Vec3> imageStartScale_;
};

}  // namespace game
