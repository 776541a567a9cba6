/*
 * Shows the level's title and keeps the level paused until the game starts. FirstFrameStep takes
 * the pause, and OnStartButtonTap releases it before raising OnGameStart. The start is static, so
 * UIManager can trigger it without a pointer to the page.
 */
#include "game/interface/ui_game_start.h"

#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/interface/ui_manager_base.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/levels/level_manager_base.h"

namespace game {

std::string LevelTitle() {
    if (LevelManagerBase::levelTypePul() == LevelType::Bonus) return Localize("bonus_dungeon_ui_name");
    // The stored level counts from zero, so 0 is shown as 1.
    return Localize("ui_level", DataManager::CurrentLevel() + 1);
}

void UIGameStart::Describe(Fields& fields) {
    BIND_FIELDS(fields, levelNoText, startButton_, settingsButton_);
}

void UIGameStart::FirstFrameStep() {
    startButton_->OnClick.Subscribe(this, OnStartButtonTap);
    settingsButton_->OnClick.Subscribe(this, SettingsButtonTap);
    levelNoText->text = LevelTitle();
    // The level stands still until it starts.
    if (!GamePlayManager::Instance->isGameStart) pause_.Hold();
    // Hiding comes after the pause has been taken, so a hidden page still needs OnStartButtonTap
    // to let the level run.
    if (BonusLevelObserver::IsBackBonusLevel || LevelManagerBase::levelTypePul() == LevelType::Bonus) {
        GetObject().SetActive(false);
    }
}

void UIGameStart::OnStartButtonTap() {
    // Once the game has started, a further tap must not raise OnGameStart again.
    if (GamePlayManager::Instance->isGameStart) return;
    // A hidden page holds it too, as in the bonus level.
    if (UIGameStart* page = FindInScene<UIGameStart>(true)) page->pause_.Release();
    GamePlayManager::Instance->OnGameStart.Raise();
}

void UIGameStart::SettingsButtonTap() {
    UIManagerBase::Instance->OpenSettingsUI();
}

REGISTER_COMPONENT(UIGameStart);

}  // namespace game
