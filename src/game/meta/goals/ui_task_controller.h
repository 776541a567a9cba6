// The task screen, with its two tabs, and the button that opens it. In a level it pauses the game; on the map it is one
// of the sliding panels.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class UIAchievementController;
class UIDailyTaskController;
struct SoundData;

class UITaskController : public Component {
public:
    static inline Handle<UITaskController> instance;

    static bool IsAnyTaskClaimedBefore();
    static void SetIsAnyTaskClaimedBefore(bool value);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    virtual void Open();
    virtual void OpenDaily();
    virtual void OpenAchievement();
    virtual void Close();
    // Shows or hides the button, which is never there before the first level has been won.
    virtual void SetActive(bool isActive);
    // Also refreshes the two flags below.
    bool CheckAnyTaskDone();

    Handle<Button> btn_task, btn_exit, btn_daily, btn_achievement;
    Handle<Object> panel_task, background;
    Handle<UIDailyTaskController> DailyTaskControllerUI;
    Handle<UIAchievementController> uiAchievementController;
    // The badges on the button and on the two tabs.
    Handle<Object> warning, achievementWarning, taskWarning;
    Asset<SoundData> ClaimSound, TaskOpen, TaskClose;

    bool isOpen = false;
    bool isAchievementDone = false, isDailyTaskDone = false;

protected:
    void ShowPanel();

private:
    void ShowTab(bool isDaily) const;

    // Held while the window is open in a level.
    Pause pause_;
};

class UIMetaTaskController : public UITaskController {
public:
    void Open() override { ShowPanel(); }
    void Close() override {}
    void SetActive(bool isActive) override {}
};

// Hides the map's task button until the first level has been won.
class MetaTaskButtonSelfController : public Component {
public:
    void CreationStep() override;
};

}  // namespace game
