// The bubble over a figure in the world (template UI/SpeechBubble). It turns to the camera, grows with its text,
// and fades out where the edge of the screen or the HUD would cut it, and where it would cover or lie under a bubble
// that matters more: a keeper's before small talk, then one with a warning, then the one nearer the camera.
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
    void CreationStep() override;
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
    bool IsCoveredByHud(const Box& bubble) const;
    bool IsCoveredByBubble(const Box& bubble, const Camera& camera) const;
    bool YieldsTo(const UISpeechBubble& other, const Camera& camera) const;
    bool HasWarning() const { return image && image->IsShown(); }

    // Every bubble of the scene, for the overlaps; the gone ones read as null and are dropped.
    static inline std::vector<Handle<UISpeechBubble>> bubbles_;

    // The text wraps at this width, in interface units.
    float widestLine_ = 400;
    // A villager's, which gives way to any other.
    bool isSmallTalk_ = false;
    std::optional<Vec3> imageStartScale_;
};

}  // namespace game
