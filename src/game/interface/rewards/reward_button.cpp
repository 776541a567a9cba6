/*
 * Keeps one boost button as a small state machine in saved values: idle, running or cooling down,
 * with one length and one elapsed time shared by the two timed states. Use() spends a free use or
 * asks for an ad, and both ways lead to RewardedSuccess(), which starts the effect at the manager
 * and the timer here. Tick() then carries the timer from boost to cooldown to idle. The manager
 * ends the effect by its own delayed call, so both clocks must start from the same number of
 * seconds.
 */
#include "game/interface/rewards/reward_button.h"

#include "game/foundation/audio/sound_holder.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/ui_glow_effect.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_observer.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

void RewardButton::Describe(Fields& fields) {
    BIND_FIELDS(fields, rewardType, btn_use, btn_freeUse, txt_timer, txt_freeCount, buttonPanel, timerPanel, appearPos,
                disappearPos, otherUsedCooldown, cooldown, powerupDuration, isInactive, glow_, disablePanel_,
                timerRing_);
}

void RewardButton::FirstFrameStep() {
    hasStarted_ = true;
    glowSequence_ = SweepGlow(*glow_);
    btn_use->OnClick.Subscribe(this, &RewardButton::Use);
    btn_freeUse->OnClick.Subscribe(this, &RewardButton::Use);

    // Without its pickup the button starts idle whatever the save says, for example after
    // ClearRewarded() took the boost away during a cooldown.
    if (!IsTaken()) {
        SetIsCooldown(false);
        SetIsUsed(false);
    }
    // A damaged save holds no period longer than the button's own, and no time run outside it.
    const float length = std::clamp(currentCooldown(), 0.f, std::max({powerupDuration, cooldown, otherUsedCooldown}));
    if (length != currentCooldown()) SetCurrentCooldown(length);
    if (const float elapsed = std::clamp(currentTime(), 0.f, length); elapsed != currentTime()) SetCurrentTime(elapsed);
    if (isUsed()) ResumeOrEndBoost();
    // Cleared after ResumeOrEndBoost() has read it, so that one level change resumes a boost once.
    SetIsLevelChanged(false);

    // Placed once the saved state is settled, since a boost may just have become a cooldown. With
    // neither a pickup nor a running boost, both panels stay away.
    buttonPanel->SetLocalPosition(PlaceFor(IsTaken() && !isUsed()));
    timerPanel->SetLocalPosition(PlaceFor(isUsed()));
    ShowFreeCount();
    ShowReady(IsIdle());
}

void RewardButton::ResumeOrEndBoost() {
    if (IsLevelChanged()) {
        // A boost of 30 seconds that ran for 12 is started again for 18, while the saved timer
        // goes on from 12, so both end together.
        RewardedManager::instance->StartBoost(rewardType, currentCooldown() - currentTime());
    } else {
        // The seconds that the boost ran count toward its cooldown.
        BeginCooldown(cooldown);
    }
}

// Leaves the elapsed time alone. Tick() has zeroed it before calling; a boost cut off after 12
// seconds with a cooldown of 60 leaves 48 to wait.
void RewardButton::BeginCooldown(float seconds) {
    SetIsUsed(false);
    SetIsCooldown(true);
    SetCurrentCooldown(seconds);
    ShowReady(false);
}

void RewardButton::Tick() {
    // The manager may tick before the first frame has repaired the saved state and made the glow.
    if (isInactive || !hasStarted_) return;
    if (IsIdle()) return ShowReady(RewardedManager::isRewardedReady);

    const float length = currentCooldown(), elapsed = currentTime() + Time::Delta();
    SetTime(length - elapsed);
    (isUsed() ? timerRing_ : disablePanel_)->fillAmount = InverseLerp(length, 0, elapsed);
    // Zeroed before the state changes below, so that the next period starts from its beginning.
    SetCurrentTime(elapsed < length ? elapsed : 0);
    if (elapsed < length) return;

    if (isUsed()) {
        BeginCooldown(cooldown);
        Slide(*timerPanel, false);
        Slide(*buttonPanel, true);
    } else {
        // Nothing is redrawn here: the button is idle now, so the next Tick() shows it ready.
        SetIsCooldown(false);
    }
}

void RewardButton::Use() {
    if (!IsIdle() || isInactive) return;
    if (BonusLevelObserver::instance && BonusLevelObserver::instance->IsLuckyWheel) return;
    const TutorialManager* tutorial = TutorialManager::instance;
    if (tutorial && tutorial->rewardedTutorialActive && tutorial->tutorialRewardType != rewardType) return;

    if (FreeCount() > 0) {
        RewardedSuccess(false);
        SetFreeCount(FreeCount() - 1);
    } else {
        RewardedManager::WatchRewardAd(Key("ad_"), {this, [this] { RewardedSuccess(true); }});
    }
}

void RewardButton::RewardedSuccess(bool isRewarded) {
    if (isInactive && isRewarded) return;
    RewardedManager::instance->StartBoost(rewardType, powerupDuration);
    SetIsUsed(true);
    SetCurrentCooldown(powerupDuration);
    ShowReady(false);
    Slide(*buttonPanel, false);
    Slide(*timerPanel, true);

    if (IsUsedBefore()) {
        OnRewardedUsed.Raise(*this);
    } else {
        SetIsUsedBefore(true);
    }
    if (SoundHolder* sound = GetComponentInParents<SoundHolder>()) sound->PlaySound();
    OnUsed.Raise(*this);
}

// A button with a free use left stays ready, and a cooldown already running is not restarted.
void RewardButton::OtherUsed() {
    if (IsIdle() && IsTaken() && !isInactive && FreeCount() <= 0) BeginCooldown(otherUsedCooldown);
}

void RewardButton::SetTaken() {
    if (isInactive) return;
    SetIsTaken(true);
    // During a boost the panel stays away; Tick() slides it in when the boost ends.
    if (IsIdle()) Slide(*buttonPanel, true).SetUnscaled();
    SetFreeCount(FreeCount() + 1);
}

void RewardButton::SetTime(float seconds) {
    // Rounds down and stops at zero: 125.7 seconds show as 2:05.
    const int whole = std::max(0, FloorToInt(seconds));
    txt_timer->text = fmt::format("{}:{:02}", whole / 60 % 60, whole % 60);
}

void RewardButton::DoKillAll() {
    for (const Object* panel : {buttonPanel, timerPanel}) {
        if (panel) tween::Complete(*panel);
    }
}

void RewardButton::SetFreeCount(int count) {
    SavedInt(Key("FreeRewardedCount_")).Set(count);
    ShowFreeCount();
}

void RewardButton::ShowFreeCount() {
    const int count = FreeCount();
    txt_freeCount->text = std::to_string(count);
    btn_freeUse->GetObject().SetActive(count > 0);
    btn_use->GetObject().SetActive(count <= 0);
}

void RewardButton::ShowReady(bool isReady) {
    btn_use->interactable = isReady;
    disablePanel_->GetObject().SetActive(!isReady);
    // Tick() ran the shade down during the last cooldown, so it is filled again for the next.
    disablePanel_->fillAmount = 1;
    SetSweeping(glowSequence_, isReady);
}

Vec3 RewardButton::PlaceFor(bool isInView) const {
    return (isInView ? appearPos : disappearPos)->LocalPosition();
}

Tween RewardButton::Slide(Object& panel, bool isInView) {
    // An earlier slide of the same panel would pull it toward the other place.
    tween::Kill(panel);
    return tween::MoveLocal(panel, PlaceFor(isInView), kSlideSeconds);
}

REGISTER_COMPONENT(RewardButton);

}  // namespace game
