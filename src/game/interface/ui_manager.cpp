#include "game/interface/ui_manager.h"

#include "game/combat/characters/helper/helper_manager.h"
#include "game/combat/enemies/boss/ui_boss_review.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/settings_ui.h"
#include "game/interface/ui_game_start.h"
#include "game/interface/ui_revive.h"
#include "game/meta/prizes/ui_chest_reward.h"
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
    if (Instance != this) return;
    BossReviewUI = GetComponentInChildren<UIBossReview>(true);
    ShowPage(uiChestReward, false);
    ShowPage(uiGamePlay, false);
    ShowPage(uiRevive, false);
    ShowPage(settingsUI, false);
    ShowPage(BossReviewUI, false);
}

void UIManager::FirstFrameStep() {
    UIManagerBase::FirstFrameStep();
    if (Instance == this) Start(StartGameNextFrame());
}

Sequence UIManager::StartGameNextFrame() {
    co_await NextFrame();
    UIGameStart::OnStartButtonTap();
}

void UIManager::GameStarted() {
    ShowPage(uiTutorial, true);
    ShowPage(uiGameStart, false);
    ShowPage(uiGamePlay, true);
    if (uiTutorial) uiTutorial->StartTutorial();
}

void UIManager::Relive() {
    ShowPlayPages(true);
}

void UIManager::ShowPlayPages(bool areShown) {
    ShowPage(uiGamePlay, areShown);
    ShowPage(uiTutorial, areShown);
    ShowPage(currencyManagerUI, areShown);
}

void UIManager::SetActiveChestReward(bool isActive, Chest* chest, Callback onComplete) {
    ShowPage(uiChestReward, isActive);
    if (isActive) uiChestReward->Init(chest, std::move(onComplete));
}

void UIManager::BeginTeleport(Callback onScreenClosed, Callback onScreenOpened) {
    teleportPanel->blocksTouches = true;
    tween::Timeline(*this)
        .Append(tween::Fade(*teleportPanel, 1, kTeleportFadeSeconds))
        .Call(onScreenClosed)
        .Wait(kTeleportDarkSeconds)
        .Append(tween::Fade(*teleportPanel, 0, kTeleportFadeSeconds))
        .OnComplete(this, [this, onScreenOpened] {
            teleportPanel->blocksTouches = false;
            onScreenOpened();
        });
}

void UIManager::GameEndedWithRewarded() {
    if (RemoteData::REVIEW_MODE && RewardedManager::FreeRevive() == 0) {
        GamePlayManager::Instance->OnLevelEnd.Raise(false);
        HelperManager::ResetHelper();
        RewardedManager::ResetVendorRewards(true);
        return;
    }
    ShowPlayPages(false);
    After(kSecondsBeforeRevivePage, [this] {
        ShowPage(uiRevive, true);
        uiRevive->StartCountdown();
    });
}

void UIManager::GameEnded(bool isWin) {
    ShowPage(uiRevive, false);
    ShowPage(uiGamePlay, false);
    ShowPage(uiTutorial, false);
    After(gameEndDelayTime / 3, [] { GamePlayManager::Instance->LoadMainMenu(false); });
}

REGISTER_COMPONENT(UIManager);

}  // namespace game
