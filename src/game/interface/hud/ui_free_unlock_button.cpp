#include "game/interface/hud/ui_free_unlock_button.h"

#include "engine/ui/button.h"
#include "game/interface/rewards/rewarded_manager.h"

namespace game {
namespace {

// From the screen's right edge, to either side.
constexpr float kSlideReach = 100;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void UIFreeUnlockButton::CreationStep() {
    const Handle<Button> button = GetComponent<Button>();
    button->OnClick.Subscribe(this, &UIFreeUnlockButton::WatchAd);
    button->SetEnabled(isUnlock_);
}

void UIFreeUnlockButton::SetFreeUnlock(bool isUnlock, std::string_view rwType, Callback onSuccess) {
    if (isUnlock == isUnlock_) return;
    isUnlock_ = isUnlock;
    if (isUnlock) {
        placement_ = fmt::format("ad_{}", rwType);
        onSuccess_ = std::move(onSuccess);
    }
    NeedComponent<Button>().SetEnabled(isUnlock);
    tween::Kill(GetObject());
    tween::MoveLocalX(GetObject(), isUnlock ? -kSlideReach : kSlideReach, kSlideSeconds).SetUnscaled();
}

void UIFreeUnlockButton::WatchAd() {
    SetFreeUnlock(false);
    RewardedManager::WatchRewardAd(placement_, onSuccess_);
}

REGISTER_COMPONENT(UIFreeUnlockButton);

}  // namespace game
