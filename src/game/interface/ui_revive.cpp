/*
 * Runs the countdown after a death and turns a single choice into a revive or a lost level.
 * StartCountdown opens the choice by setting isStart, and every way out passes through TakeChoice,
 * which closes it again. While an ad is pending the choice stays closed, and its callbacks reopen
 * it just long enough to decline. The exits are ReturnToPlay, which revives, and GameOver, which
 * ends the level.
 */
#include "game/interface/ui_revive.h"

#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/hint_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/services/krv_analysis.h"
#include "game/services/level_end_upl_event_data.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/levels/mansion.h"
#include "game/world/pickups/death_soul.h"

namespace game {
namespace {

// With a countdown of 10, the button for giving up appears once less than 9 seconds are left.
constexpr float kSecondsBeforeGivingUp = 1;

bool IsBonusLevel() {
    return LevelManagerBase::levelTypePul() == LevelType::Bonus;
}

// Sends exactly one kind of report. The bonus level is tested first, so the mansion's duration and
// progress are read only for a normal level in which KillEnemy holds.
void ReportDefeat() {
    if (IsBonusLevel()) {
        KRVAnalysis::LogEvent(UplEventConstTable::bonus_revive);
    } else if (TutorialManager::KillEnemy()) {
        const Mansion& mansion = *Mansion::instance;
        LevelEndUplEventData::ReportLevelEnd(false, mansion.levelduration, mansion.GetLevelprogress());
    } else {
        KRVAnalysis::LogEvent(UplEventConstTable::onGuideExit);
    }
}

}  // namespace

void UIRevive::Describe(Fields& fields) {
    BIND_FIELDS(fields, countdown, txt_countdown, txt_freeRevive, txt_tip, img_time, btn_no, btn_revive, btn_freeRevive,
                hint, timerSound);
}

void UIRevive::CreationStep() {
    btn_no->OnClick.Subscribe(this, &UIRevive::Decline);
    btn_revive->OnClick.Subscribe(this, &UIRevive::Accept);
    btn_freeRevive->OnClick.Subscribe(this, &UIRevive::FreeAccept);
}

void UIRevive::DisableStep() {
    if (timerSound) timerSound->FadeOutStopSound();
}

void UIRevive::StartCountdown() {
    if (!HintManager::SetHint(*txt_tip)) hint->SetActive(false);
    SetButtonsUsable(true);
    const int freeRevives = RewardedManager::FreeRevive();
    btn_revive->GetObject().SetActive(freeRevives <= 0);
    btn_freeRevive->GetObject().SetActive(freeRevives > 0);
    txt_freeRevive->text = std::to_string(freeRevives);
    timerSound->PlaySound();
    isStart = true;
    isOver_ = false;
    startTime_ = Time::Now();
    // Draws the full countdown at once, so the page doesn't show the values of its last use.
    FrameStep();
}

void UIRevive::FrameStep() {
    if (!isStart) return;
    const float left = countdown - (Time::Now() - startTime_);
    if (left < 0) return Decline();
    // With 6.5 of 10 seconds left, the image is filled to 0.35 and the text reads 6, as the
    // fraction is cut off. During the last second it reads 0.
    img_time->fillAmount = InverseLerp(countdown, 0, left);
    txt_countdown->text = std::to_string(int(left));
    if (left < countdown - kSecondsBeforeGivingUp) btn_no->GetObject().SetActive(true);
}

// Whoever gets true owns the outcome. Clearing isStart also stops FrameStep, so the countdown
// can't decline while an ad is pending.
bool UIRevive::TakeChoice() {
    if (!isStart) return false;
    isStart = false;
    SetButtonsUsable(false);
    timerSound->FadeOutStopSound();
    return true;
}

void UIRevive::SetButtonsUsable(bool areUsable) {
    btn_no->interactable = btn_revive->interactable = btn_freeRevive->interactable = areUsable;
}

void UIRevive::Accept() {
    if (!TakeChoice()) return;
    const Callback skipped(this, [this] {
        // Accept has already taken the choice, so without reopening it Decline would return at
        // once. If an earlier callback has ended the level, isOver_ keeps the choice closed and
        // this one does nothing.
        ReopenChoice();
        Decline();
    });
    const Callback failed(this, [this] {
        ReopenChoice();
        // A failed ad ends the level without the report that Decline sends.
        DeclineWithoutAd();
    });
    RewardedManager::WatchRewardAd(
        IsBonusLevel() ? UplEventConstTable::ad_bonus_revive : UplEventConstTable::ad_level_revive,
        {this, &UIRevive::ReturnToPlay}, skipped, failed);
}

void UIRevive::FreeAccept() {
    if (!TakeChoice()) return;
    RewardedManager::SetFreeRevive(RewardedManager::FreeRevive() - 1);
    ReturnToPlay();
}

void UIRevive::ReturnToPlay() {
    GetObject().SetActive(false);
    // FrameStep only ever shows this button, so it is hidden here for the next countdown to begin
    // without it.
    btn_no->GetObject().SetActive(false);
    RewardedManager::instance->Revive();
    // The helper is hidden if the player fell at the vendor's.
    if (HelperBase* helper = FindInScene<HelperBase>(true)) {
        helper->GetObject().SetActive(true);
        helper->SetPlayer();
    }
}

void UIRevive::Decline() {
    if (!TakeChoice()) return;
    GameOver();
    ReportDefeat();
}

void UIRevive::DeclineWithoutAd() {
    if (TakeChoice()) GameOver();
}

void UIRevive::GameOver() {
    // Set before the event is raised, so an ad outcome that arrives from then on can't reopen the
    // choice.
    isOver_ = true;
    GamePlayManager::Instance->OnLevelEnd.Raise(false);
    HelperManager::ResetHelper();
    RewardedManager::ResetVendorRewards(true);
    if (DeathSoul* grave = FindInScene<DeathSoul>()) grave->Death();
}

REGISTER_COMPONENT(UIRevive);

}  // namespace game
