/*
 * Sizes a bubble to its text, tilts it towards the camera late in each frame, and ranks it among
 * the other labels of the world. A warning adds a pulsing image and raises the rank by one.
 */
#include "game/interface/overlays/ui_speech_bubble.h"

#include "engine/render/camera.h"
#include "engine/ui/labels.h"
#include "game/foundation/text/localization.h"

namespace game {

void UISpeechBubble::Describe(Fields& fields) {
    BIND_FIELDS(fields, image, bubbleText, widestLine_, isSmallTalk_);
}

void UISpeechBubble::LateStep() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // It only tilts, so that its lines stay level.
    const Vec3 away = Position() - camera->Position();
    GetObject().LookAt(Position() + Vec3{0, away.y, away.z});
    // Signs rank 1, between small talk and a keeper's words.
    NeedComponent<WorldLabel>().rank = (isSmallTalk_ ? 0 : 2) + (HasWarning() ? 1 : 0);
}

void UISpeechBubble::SetText(std::string_view locaKey, bool warning) {
    SetText(locaKey);
    if (!image) return;
    // Remembered once, before the first pulse: read again in mid-pulse, the scale would be a
    // swollen one, and the image would grow with each warning.
    if (!imageStartScale_) imageStartScale_ = image->LocalScale();
    tween::Kill(*image);
    image->SetLocalScale(*imageStartScale_);
    image->SetActive(warning);
    if (warning) tween::Scale(*image, *imageStartScale_ * 1.3f, 1).SetYoyo(Tween::kForever);
}

void UISpeechBubble::SetText(std::string_view locaKey) {
    SetTextWithoutLocalization(Localize(locaKey));
}

void UISpeechBubble::SetTextWithoutLocalization(std::string text) {
    bubbleText->text = std::move(text);
    // Measured from the text just set, so the assignment has to come first.
    bubbleText->NeedComponent<Rect>().size.x = bubbleText->NaturalSize(widestLine_).x;
}

REGISTER_COMPONENT(UISpeechBubble);

}  // namespace game
