#include "game/interface/overlays/ui_speech_bubble.h"

#include "engine/render/camera.h"
#include "game/foundation/text/localization.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"

namespace game {

void UISpeechBubble::Describe(Fields& fields) {
    BIND_FIELDS(fields, image, bubbleText, widestLine_, isSmallTalk_);
}

void UISpeechBubble::CreationStep() {
    std::erase_if(bubbles_, [](const Handle<UISpeechBubble>& bubble) { return !bubble; });
    bubbles_.emplace_back(this);
}

void UISpeechBubble::LateStep() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // It only tilts, so that its lines stay level.
    const Vec3 away = Position() - camera->Position();
    GetObject().LookAt(Position() + Vec3{0, away.y, away.z});

    constexpr float kFadeSeconds = 0.15f;
    CanvasGroup& group = NeedComponent<CanvasGroup>();
    group.alpha = Clamp01(group.alpha + (IsInTheClear(*camera) ? 1 : -1) * Time::UnscaledDelta() / kFadeSeconds);
}

bool UISpeechBubble::IsInTheClear(const Camera& camera) const {
    // In interface units.
    constexpr float kAbove = 340, kBelow = 300;
    if (!camera.IsInView(Position(), 0)) return false;
    const Box bubble = ScreenBox(bubbleText->GetObject().NeedParent());
    const float unit = Screen::UnitScale();
    return bubble.min.x > 0 && bubble.max.x < Screen::Width() && bubble.min.y > kBelow * unit &&
           bubble.max.y < Screen::Height() - kAbove * unit && !IsCoveredByHud(bubble) &&
           !IsCoveredByBubble(bubble, camera);
}

bool UISpeechBubble::IsCoveredByHud(const Box& bubble) const {
    // The boost buttons stand down the left side, and slide out of the screen while they cannot be used.
    if (!RewardedManager::instance) return false;
    for (const RewardButton* button : RewardedManager::instance->rewardButtons) {
        for (const Object* panel : {button->buttonPanel.Get(), button->timerPanel.Get()}) {
            if (panel && panel->IsShown() && ScreenBox(*panel).Overlaps(bubble)) return true;
        }
    }
    return false;
}

bool UISpeechBubble::IsCoveredByBubble(const Box& bubble, const Camera& camera) const {
    // The tail hangs below the box, in interface units.
    constexpr float kTail = 24;
    const float tail = kTail * Screen::UnitScale();
    const Box withTails = bubble.Inset({0, 0, 0, -tail});
    for (const UISpeechBubble* other : bubbles_) {
        if (!other || other == this || !other->GetObject().IsShown() || !YieldsTo(*other, camera)) continue;
        const Box theirs = ScreenBox(other->bubbleText->GetObject().NeedParent()).Inset({0, 0, 0, -tail});
        if (other->NeedComponent<CanvasGroup>().alpha > 0 && theirs.Overlaps(withTails)) return true;
    }
    return false;
}

bool UISpeechBubble::YieldsTo(const UISpeechBubble& other, const Camera& camera) const {
    if (isSmallTalk_ != other.isSmallTalk_) return isSmallTalk_;
    if (HasWarning() != other.HasWarning()) return other.HasWarning();
    const float mine = DistanceSquared(Position(), camera.Position());
    const float theirs = DistanceSquared(other.Position(), camera.Position());
    // Two at the same distance are told apart by their place in the list, so that exactly one of them yields.
    if (mine != theirs) return theirs < mine;
    const auto place = [](const UISpeechBubble* bubble) {
        return std::ranges::find_if(bubbles_, [bubble](const Handle<UISpeechBubble>& in) { return in == bubble; });
    };
    return place(&other) < place(this);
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
    bubbleText->NeedComponent<Rect>().size.x = bubbleText->NaturalSize(widestLine_).x;
}

REGISTER_COMPONENT(UISpeechBubble);

}  // namespace game
