#include "game/interface/overlays/ui_speech_bubble.h"

#include "engine/render/camera.h"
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

    constexpr float kFadeSeconds = 0.15f;
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    const bool isSeen = IsInTheClear(*camera) && std::ranges::none_of(shown_, [&](const auto& other) {
                            return other && other != this && GivesWayTo(*other, *camera);
                        });
    group.alpha = Clamp01(group.alpha + (isSeen ? 1 : -1) * Time::UnscaledDelta() / kFadeSeconds);
}

void UISpeechBubble::DisableStep() {
    std::erase_if(shown_, [this](const Handle<UISpeechBubble>& bubble) { return !bubble || bubble == this; });
}

bool UISpeechBubble::IsInTheClear(const Camera& camera) const {
    // In interface units.
    constexpr float kAbove = 340, kBelow = 300;
    if (!camera.IsInView(Position(), 0)) return false;
    const Box bubble = Outline();
    const float unit = Screen::UnitScale();
    return bubble.min.x > 0 && bubble.max.x < Screen::Width() && bubble.min.y > kBelow * unit &&
           bubble.max.y < Screen::Height() - kAbove * unit;
}

bool UISpeechBubble::GivesWayTo(const UISpeechBubble& other, const Camera& camera) const {
    const auto standing = [&camera](const UISpeechBubble& bubble) {
        return std::pair(bubble.isSmallTalk_, DistanceSquared(bubble.Position(), camera.Position()));
    };
    // With room for the tail, and a little more.
    constexpr float kMargin = 24;
    const float margin = kMargin * Screen::UnitScale();
    const Box near = other.Outline().Inset({-margin, -margin, -margin, -margin});
    return standing(other) < standing(*this) && near.Overlaps(Outline()) && other.IsInTheClear(camera);
}

Box UISpeechBubble::Outline() const {
    return ScreenBox(*bubbleText->GetObject().Parent());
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
