// The screen manager: one in each playing scene. It owns the pages of the interface, which are its descendants, and
// switches them in answer to the play manager's events.
#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

class Chest;
class JoystickTutorial;
class SettingsUI;
class TutorialManager;
class UIChestReward;
class UICurrencyManager;
class UIGamePlay;
class UIRevive;

class UIManagerBase : public Component {
public:
    static inline Handle<UIManagerBase> Instance;

    void Describe(Fields& fields) override;
    // A second manager removes itself: a subclass goes on only if it is the `Instance` afterwards.
    void CreationStep() override;
    void FirstFrameStep() override;

    virtual void GameStarted();
    void Relive() { ShowPlayPages(true); }
    virtual void SetActiveChestReward(bool isActive, Chest* chest, Callback onComplete);
    virtual void BeginTeleport(Callback onScreenClosed, Callback onScreenOpened) {}
    // Leaves for the map as after a loss. A win never comes this way: it goes straight to the play manager.
    void GameEnded();
    // The player died.
    virtual void GameEndedWithRewarded() = 0;

    // Pauses the game.
    void OpenSettingsUI();

    // Found among its descendants at creation; a scene may lack any of them.
    Handle<UIChestReward> uiChestReward;
    Handle<JoystickTutorial> joystickTutorial;
    Handle<UIGamePlay> uiGamePlay;
    Handle<UIRevive> uiRevive;
    Handle<TutorialManager> uiTutorial;
    Handle<UICurrencyManager> currencyManagerUI;
    Handle<SettingsUI> settingsUI;

    Template<Image> RewardButtonGlowImagePrefab;
    float gameEndDelayTime = 2;

protected:
    // Shows or hides a page's object, if the scene has that page.
    static void ShowPage(Component* page, bool isShown);
    // The HUD, the tutorial's layer and the gold counter.
    void ShowPlayPages(bool areShown);
};

}  // namespace game
