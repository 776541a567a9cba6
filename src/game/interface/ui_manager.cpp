/*
 * Carries a level's interface from its automatic start through teleports to the player's death.
 * The base class finds the pages and subscribes the handlers to the play manager's events, and the
 * overrides here add what a level needs.
 */
#include "game/interface/ui_manager.h"

#include "engine/ui/image.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/combat/enemies/boss/ui_boss_review.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/ui_game_start.h"
#include "game/interface/ui_revive.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kTeleportFadeSeconds = 0.5f, kTeleportDarkSeconds = 0.1f;
constexpr float kSecondsBeforeRevivePage = 1;

}  // namespace

void UIManager::Describe(Fields& fields) {
    UIManagerBase::Describe(fields);
    BIND_FIELDS(fields, uiGameStart, teleportPanel);
}

void UIManager::CreationStep() {
    UIManagerBase::CreationStep();
    // The base step may have found another manager in place, and a duplicate must not go on to set
    // up pages.
    if (Instance != this) return;
    BossReviewUI = GetComponentInChildren<UIBossReview>(true);
    ShowPage(BossReviewUI, false);
}

void UIManager::FirstFrameStep() {
    UIManagerBase::FirstFrameStep();
    if (Instance == this) Start(StartGameNextFrame());
}

Sequence UIManager::StartGameNextFrame() {
    // The wait lets components that subscribe to OnGameStart in their own first step of this frame
    // do so before it is raised.
    co_await NextFrame();
    UIGameStart::OnStartButtonTap();
}

void UIManager::GameStarted() {
    UIManagerBase::GameStarted();
    ShowPage(uiGameStart, false);
    // The base call has already made the tutorial's object active by now.
    if (uiTutorial) uiTutorial->StartTutorial();
}

// onScreenClosed runs under the opaque panel after 0.5 seconds, and onScreenOpened once it is
// clear again, after 0.5 + 0.1 + 0.5 = 1.1 seconds.
void UIManager::BeginTeleport(Callback onScreenClosed, Callback onScreenOpened) {
    teleportPanel->blocksTouches = true;
    tween::Timeline(*this)
        .Append(tween::Fade(*teleportPanel, 1, kTeleportFadeSeconds))
        .Call(onScreenClosed)
        .Wait(kTeleportDarkSeconds)
        .Append(tween::Fade(*teleportPanel, 0, kTeleportFadeSeconds))
        .OnComplete(this, [this, onScreenOpened] {
            // Touches are freed before the callback, so a callback that begins another teleport
            // keeps its own block.
            teleportPanel->blocksTouches = false;
            onScreenOpened();
        });
}

void UIManager::GameEndedWithRewarded() {
    // Here the revive page is skipped and the level ends as lost at once, with the same calls that
    // UIRevive::GameOver makes.
    if (RemoteData::REVIEW_MODE && RewardedManager::FreeRevive() == 0) {
        GamePlayManager::Instance->OnLevelEnd.Raise(false);
        HelperManager::ResetHelper();
        RewardedManager::ResetVendorRewards(true);
        return;
    }
    ShowPlayPages(false);
    After(kSecondsBeforeRevivePage, [this] {
        ShowPage(uiRevive, true);
        // Started only as the page appears, so the delay takes nothing from the player's time to
        // choose.
        uiRevive->StartCountdown();
    });
}

REGISTER_COMPONENT(UIManager);

}  // namespace game
