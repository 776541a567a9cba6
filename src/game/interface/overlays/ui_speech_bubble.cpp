#include "game/interface/overlays/ui_speech_bubble.h"

#include "engine/render/camera.h"
#include "game/foundation/text/localization.h"

namespace game {

void UISpeechBubble::Describe(Fields& fields) {
    BIND_FIELDS(fields, image, bubbleText, widestLine_);
}

void UISpeechBubble::LateStep() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // It only tilts, so that its lines stay level.
    const Vec3 away = Position() - camera->Position();
    GetObject().LookAt(Position() + Vec3{0, away.y, away.z});

    constexpr float kFadeSeconds = 0.15f;
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    group.alpha = Clamp01(group.alpha + (IsInTheClear(*camera) ? 1 : -1) * Time::UnscaledDelta() / kFadeSeconds);
}

bool UISpeechBubble::IsInTheClear(const Camera& camera) const {
    // In interface units.
    constexpr float kAbove = 340, kBelow = 300;
    if (!camera.IsInView(Position(), 0)) return false;
    const Box bubble = ScreenBox(*bubbleText->GetObject().Parent());
    const float unit = Screen::UnitScale();
    return bubble.min.x > 0 && bubble.max.x < Screen::Width() && bubble.min.y > kBelow * unit &&
           bubble.max.y < Screen::Height() - kAbove * unit;
}

void UISpeechBubble::SetText(std::string_view locaKey, bool warning) {
    SetText(locaKey);
    if (!image) return;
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
    bubbleText->GetComponent<Rect>()->size.x = bubbleText->NaturalSize(widestLine_).x;
}

REGISTER_COMPONENT(UISpeechBubble);

}  // namespace game
