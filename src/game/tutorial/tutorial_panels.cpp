// What the director shows: camera visits, the toast and the panels that explain something once.
#include "engine/ui/widgets.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/coroutine_manager.h"
#include "game/foundation/text/localization.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/notice_kinds.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/ui_manager_base.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/staging.h"
#include "game/world/town/town.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kReadSeconds = 1.2f;
constexpr float kToastSlideSeconds = 0.5f;

constexpr float kSecondsBeforeVisit = 0.3f;
constexpr float kSecondsBackFromVisit = 0.6f;
// The share of the way that the camera closes each second of a visit.
constexpr float kGlideRate = 4;

}  // namespace

// Returns the running tween so that a caller who has paused the game can switch it to unscaled
// time; otherwise the card would stay at scale 0 until the pause ended.
Tween TutorialPanel::Show() const {
    PlayOnce("popup");
    panel->SetActive(true);
    info->SetLocalScale(0);
    return tween::Scale(*info, 1, kGrowSeconds).SetEase(Ease::OutBack);
}

void TutorialPanel::Hide() const {
    panel->SetActive(false);
}

// With a wait of 1.3 the whole visit takes 0.3 + 1.3 + 0.6 = 2.2 seconds. These waits run on game
// time, so a pause must be released before a visit can go on.
Sequence TutorialManager::CameraMoveCoroutine(Handle<Object> target, float wait, Callback onComplete) {
    const Handle<CameraController> camera = CameraController::Instance;
    SetPlayerHeld(true);
    co_await Seconds(kSecondsBeforeVisit);

    SetJoystickActive(false);
    camera->target = target;
    // Taken once from the current frame and kept for both ways: a frame of 0.02 seconds gives 4 *
    // 0.02 = 0.08. It must go back to 1 at the end, or the camera would keep trailing the player.
    camera->followSpeed = kGlideRate * Time::Delta();
    co_await Seconds(wait);

    // The player may be gone by now; the camera then keeps its target, and the rest of the visit
    // still runs.
    if (Player::Instance) camera->target = &Player::Instance->GetObject();
    SetPlayerImmune(false);
    co_await Seconds(kSecondsBackFromVisit);

    SetJoystickActive(true);
    camera->followSpeed = 1;
    onComplete();
}

// Returns at once, while the visit goes on by itself. What must wait for its end belongs in
// `onComplete`.
void TutorialManager::CameraMove(Object& target, float wait, Callback onComplete) {
    CoroutineManager::instance->BeginCoroutine(CameraMoveCoroutine(&target, wait, std::move(onComplete)));
}

// The key picks both the text and the icon. A waitTime of 2 keeps the toast up for 0.5 + 2 + 0.5 =
// 3 seconds.
void TutorialManager::SetTutorialText(const std::string& locaKey, float waitTime) {
    Object& toast = *tutorialPanel_;
    txt_tutorialText_->text = Localize(locaKey);
    noticeKinds_->ShowIcon(*img_tutorialIcon_, locaKey);
    toast.SetActive(true);
    toast.SetLocalPosition(dissapearPos_->LocalPosition());
    // A toast may still be running from an earlier call. Left alive, its timeline would pull
    // against the new one and switch the object off too early.
    tween::Kill(toast);
    tween::Timeline(toast)
        .Append(tween::MoveLocal(toast, appearPos_->LocalPosition(), kToastSlideSeconds))
        .Wait(waitTime)
        .Append(tween::MoveLocal(toast, dissapearPos_->LocalPosition(), kToastSlideSeconds))
        .Call([&toast] { toast.SetActive(false); });
}

void TutorialManager::CompanionPhase() {
    Start(ShowCompanionPanel());
}

Sequence TutorialManager::ShowCompanionPanel() {
    isTutorialActive = true;
    // Saved before the card is shown, so a panel that is cut short does not count as unseen.
    SetCompanion(true);
    SetJoystickActive(false);
    companionPanel_.Show();
    co_await Seconds(kGrowSeconds + kReadSeconds);

    SetJoystickActive(true);
    companionPanel_.Hide();
    isTutorialActive = false;
}

void TutorialManager::SoulBagFullPhase() {
    // The saved flag alone is not enough: ShowBagPanel may wait a while before it sets it, and a
    // second full bag in that time would start a second panel.
    if (SoulBagFull() || bagPanel_.IsRunning() || LevelManagerBase::levelTypePul() == LevelType::Bonus) return;
    bagPanel_ = Start(ShowBagPanel());
}

Sequence TutorialManager::ShowBagPanel() {
    constexpr float kSecondsHeldAfterward = 2;
    // The panel ends by starting the clock and taking the camera, which must not happen under another pause, nor while
    // the HUD has made way for a boss's intro.
    co_await Until([] { return Time::Scale() > 0 && UIManagerBase::Instance->uiGamePlay->IsLive(); });

    isTutorialActive = true;
    SetSoulBagFull(true);
    SetPlayerHeld(true);
    // Each frozen panel holds a pause of its own, which ends with the panel's sequence however that ends.
    Pause pause;
    // Game time stands still from here on, hence the unscaled tween and the real-time waits; a
    // wait in game time would never end.
    pause.Hold();
    Town::instance->CheckUpdateAvailable(false);
    soulBagPanel_.Show().SetUnscaled();
    co_await RealSeconds(kGrowSeconds + kReadSeconds);

    soulBagPanel_.Hide();
    isTutorialActive = false;
    pause.Release();
    // Comes after the release because it starts a camera visit that needs the clock running. False
    // leaves the gate as it is, so the player is not shut in town by this sale.
    SellSoulPhase1(false);
    co_await RealSeconds(kSecondsHeldAfterward);
    SetPlayerHeld(false);
}

void TutorialManager::RewardedTutorial(RewardType type, Callback onComplete) {
    // The layer is hidden while the player is dead; the boost is his all the same.
    if (!IsLive()) return onComplete();
    Start(ShowBoostPanel(type, std::move(onComplete)));
}

// Leaves rewardedTutorialActive on when it ends, so the restriction to this boost lasts beyond the
// panel. RewardedTutorial2 is what clears it.
Sequence TutorialManager::ShowBoostPanel(RewardType type, Callback onComplete) {
    constexpr float kSecondsAfterPanel = 0.1f;
    // The type is the index into the panels, so their order must match the enum; `at` throws for a
    // value past the fourth.
    const TutorialPanel& card = boostPanels_.at(size_t(type));
    rewardedTutorialActive = isTutorialActive = true;
    tutorialRewardType = type;
    SetPlayerHeld(true);
    Pause pause;
    pause.Hold();
    card.Show().SetUnscaled();
    co_await RealSeconds(kGrowSeconds);

    // Subscribed only once the card has grown in, so a tap in the first half second does not
    // dismiss it unread.
    Event<>& tap = card.panel->NeedComponent<Button>().OnClick;
    tap.Subscribe(this, [&card] { card.Hide(); });
    const float readUntil = Time::UnscaledNow() + kReadSeconds;
    // A tap is noticed through the panel having been hidden by the handler above; otherwise 1.2
    // real seconds end the wait.
    co_await Until([&] { return !card.panel->IsActive() || Time::UnscaledNow() >= readUntil; });
    tap.Unsubscribe(this);

    // Has to be read before the Hide below, after which a tap and a timeout look the same.
    const bool wasTapped = !card.panel->IsActive();
    card.Hide();
    SetPlayerHeld(false);
    if (!wasTapped) co_await RealSeconds(kSecondsAfterPanel);
    isTutorialActive = false;
    pause.Release();
    onComplete();
}

void TutorialManager::RewardedTutorial2(RewardButton& rewardButton, Callback onComplete) {
    UIGamePlay& hud = *UIManagerBase::Instance->uiGamePlay;
    hud.SetActiveReward(true);
    // Only using the button ends the pause, so there must be none unless it can be used.
    if (!IsLive() || !hud.IsLive() || !rewardButton.IsIdle() || !rewardButton.btn_freeUse->IsLive()) {
        rewardedTutorialActive = false;
        return onComplete();
    }

    // A member rather than a local pause, since it must outlive this call and hold until the
    // handler below releases it.
    boostButtonPause_.Hold();
    SetJoystickActive(false);
    rewardedBlackScreen_->SetActive(true);
    rewardButton.btn_freeUse->interactable = true;
    PointAt(rewardButton.btn_freeUse);
    rewardButton.OnUsed.Subscribe(this, [this, onComplete](RewardButton& used) {
        // Makes the handler run once; later uses of the same button must not run this lesson's
        // ending again.
        used.OnUsed.Unsubscribe(this);
        rewardedTutorialActive = false;
        SetJoystickActive(true);
        rewardedBlackScreen_->SetActive(false);
        hand->GetObject().SetActive(false);
        boostButtonPause_.Release();
        onComplete();
    });
}

}  // namespace game
