/*
 * Finds the interface's pages at creation, hides those that wait for an event, and then shows or
 * hides them as the play manager reports start, death and end. Page switches go through ShowPage,
 * which accepts a null page, so one manager serves scenes with different sets of pages. Subclasses
 * extend the virtual handlers and must call the base steps first.
 */
#include "game/interface/ui_manager_base.h"

#include "game/foundation/game_play_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/settings_ui.h"
#include "game/interface/ui_revive.h"
#include "game/meta/prizes/ui_chest_reward.h"
#include "game/tutorial/first_level.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void UIManagerBase::Describe(Fields& fields) {
    BIND_FIELDS(fields, RewardButtonGlowImagePrefab, gameEndDelayTime);
}

void UIManagerBase::CreationStep() {
    if (!ClaimInstance(Instance, this)) return;
    uiChestReward = GetComponentInChildren<UIChestReward>(true);
    joystickTutorial = GetComponentInChildren<JoystickTutorial>(true);
    uiGamePlay = GetComponentInChildren<UIGamePlay>(true);
    uiRevive = GetComponentInChildren<UIRevive>(true);
    uiTutorial = GetComponentInChildren<TutorialManager>(true);
    currencyManagerUI = GetComponentInChildren<UICurrencyManager>(true);
    settingsUI = GetComponentInChildren<SettingsUI>(true);
    ShowPage(uiChestReward, false);
    ShowPage(uiGamePlay, false);
    ShowPage(uiRevive, false);
    ShowPage(settingsUI, false);
}

void UIManagerBase::FirstFrameStep() {
    // A duplicate must not subscribe, or each event would be handled twice.
    if (Instance != this) return;
    GamePlayManager& play = *GamePlayManager::Instance;
    play.OnGameStart.Subscribe(this, &UIManagerBase::GameStarted);
    play.OnLevelEnd.Subscribe(this, &UIManagerBase::GameEnded);
    play.OnLevelEndWithReward.Subscribe(this, &UIManagerBase::GameEndedWithRewarded);
}

void UIManagerBase::GameStarted() {
    ShowPage(uiTutorial, true);
    ShowPage(uiGamePlay, true);
}

void UIManagerBase::ShowPlayPages(bool areShown) {
    ShowPage(uiGamePlay, areShown);
    ShowPage(uiTutorial, areShown);
    ShowPage(currencyManagerUI, areShown);
}

void UIManagerBase::SetActiveChestReward(bool isActive, Chest* chest, Callback onComplete) {
    ShowPage(uiChestReward, isActive);
    // Init follows the activation of the page. When hiding, the chest and the callback are
    // ignored.
    if (isActive) uiChestReward->Init(chest, std::move(onComplete));
}

// Hiding the revive page also runs its DisableStep, which fades out the timer sound.
void UIManagerBase::GameEnded() {
    ShowPage(uiRevive, false);
    ShowPage(uiGamePlay, false);
    ShowPage(uiTutorial, false);
    // With the default gameEndDelayTime of 2, the menu loads after about 0.67 seconds.
    After(gameEndDelayTime / 3, [] { GamePlayManager::Instance->LoadMainMenu(false); });
}

// The scene must have a settings page, since settingsUI is used directly here. The pause is held
// before the page shows, and this method doesn't release it.
void UIManagerBase::OpenSettingsUI() {
    settingsUI->pause.Hold();
    ShowPage(settingsUI, true);
    settingsUI->Initialize();
}

void UIManagerBase::ShowPage(Component* page, bool isShown) {
    if (page) page->GetObject().SetActive(isShown);
}

}  // namespace game
