/*
 * Guides the player over the map screen by switching off the collected buttons except one, laying
 * the hand on that one and moving on when it is pressed. The manager owns the button list, the
 * hand and the isTutorialActive flag. The task and arena sequences test that flag before they
 * start and raise it when they do, so neither starts over the other. Both collect the buttons
 * again as they go, because opened pages bring new ones.
 */
#include "game/tutorial/meta_tutorials.h"

#include "engine/ui/widgets.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/meta/arena/ui_meta_pvp.h"
#include "game/meta/goals/achievement_manager.h"
#include "game/meta/goals/ui_achievement_controller.h"
#include "game/meta/goals/ui_daily_task_controller.h"
#include "game/meta/goals/ui_task_controller.h"
#include "game/tutorial/pointers.h"

namespace game {
namespace {
constexpr int kFirstArenaLevel = 2;
}

REGISTER_COMPONENT(MetaTutorialManager);
REGISTER_COMPONENT(TaskTutorial);
REGISTER_COMPONENT(UIMetaPVPTutorial);

void MetaTutorialManager::CreationStep() {
    // A second manager that fails to claim the instance stops here, with no hand and no buttons
    // collected.
    if (!ClaimInstance(instance, this)) return;
    hand = GetComponentInChildren<Hand>();
    hand->GetObject().SetActive(false);
    GetButtons();
}

void MetaTutorialManager::GetButtons() {
    // Those collected before stay in the list: one that was switched off and then hidden must come back on too.
    for (const Handle<Button>& button : GetObject().NeedParent().GetComponentsInChildren<Button>()) {
        // Buttons are compared by pointer, so a call that finds 10 known and 2 new ones adds just
        // the 2.
        if (std::ranges::count(buttons, button.Get(), &Handle<Button>::Get) == 0) buttons.push_back(button);
    }
}

void MetaTutorialManager::SetButtonActive(bool isActive, const Button* except) const {
    for (Button* button : buttons) {
        // The list keeps the handles of buttons that no longer exist, hence the null test. The
        // excepted button is left as it is, neither enabled nor disabled.
        if (button && button != except) button->SetEnabled(isActive);
    }
}

void MetaTutorialManager::SetHandActive(bool isActive, const Component* target) const {
    hand->GetObject().SetActive(isActive);
    // Hiding passes a null target, which Move ignores, so the hand keeps its last target.
    hand->Move(target);
}

void MetaTutorialManager::GuideTo(Button& button) const {
    SetButtonActive(false, &button);
    // Being the exception above does not enable a button, and an earlier step may have switched
    // this one off.
    button.SetEnabled(true);
    SetHandActive(true, &button);
}

void TaskTutorial::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_openPVPPanel);
}

void TaskTutorial::FirstFrameStep() {
    // The arena sequence tests the flag without this delay, so if both qualify on the same first
    // frame, the arena goes first and this one stays out.
    After(0, [this] {
        if (DataManager::CurrentLevel() > 0 && !UITaskController::IsAnyTaskClaimedBefore() &&
            UITaskController::instance->CheckAnyTaskDone() && !MetaTutorialManager::instance->isTutorialActive) {
            BeginTutorial();
        }
    });
}

void TaskTutorial::BeginTutorial() {
    Button& opener = *UITaskController::instance->btn_task;
    MetaTutorialManager::instance->isTutorialActive = true;
    MetaTutorialManager::instance->GuideTo(opener);
    opener.OnClick.Subscribe(this, &TaskTutorial::TutorialPhase2);
}

void TaskTutorial::TutorialPhase2() {
    // Without this, opening the page again would restart the phase.
    UITaskController::instance->btn_task->OnClick.Unsubscribe(this);
    // A page makes its rows on its first frame.
    After(0, [this] {
        MetaTutorialManager::instance->GetButtons();
        if (AchievementManager::instance->CheckDone()) {
            AchievementTutorial();
        } else {
            DailyTaskTutorial();
        }
    });
}

void TaskTutorial::AchievementTutorial() {
    Button& tab = *UITaskController::instance->btn_achievement;
    MetaTutorialManager::instance->GuideTo(tab);
    tab.OnClick.Subscribe(this, &TaskTutorial::AchievementTutorialPhase2);
}

void TaskTutorial::AchievementTutorialPhase2() {
    UITaskController::instance->btn_achievement->OnClick.Unsubscribe(this);
    // The achievement page gets the same delay as the task page, so its rows exist before one is
    // looked up.
    After(0, [this] { GuideToClaim(UITaskController::instance->uiAchievementController->GetTopClaimableContent()); });
}

void TaskTutorial::DailyTaskTutorial() {
    GuideToClaim(UITaskController::instance->DailyTaskControllerUI->GetTopClaimableContent());
}

void TaskTutorial::GuideToClaim(const UIGoalRow* row) {
    // With nothing to claim, the buttons come back and the claimed flag stays unset, so the lesson
    // can start again later.
    if (!row) return Finish(false);
    MetaTutorialManager::instance->GuideTo(*row->GetClaimButton());
    row->GetClaimButton()->OnClick.Subscribe(this, [this] { Finish(true); });
}

// Collects once more before switching on, so that buttons which appeared since the last step are
// included. After a claim the arena button is passed as the exception and keeps the disabled state
// GuideTo gave it; without a claim the exception is null and it comes back with the rest.
void TaskTutorial::Finish(bool wasClaimed) {
    MetaTutorialManager& guide = *MetaTutorialManager::instance;
    guide.GetButtons();
    guide.SetButtonActive(true, wasClaimed ? btn_openPVPPanel.Get() : nullptr);
    guide.SetHandActive(false, nullptr);
    guide.isTutorialActive = false;
    if (wasClaimed) UITaskController::SetIsAnyTaskClaimedBefore(true);
}

void UIMetaPVPTutorial::Describe(Fields& fields) {
    BIND_FIELDS(fields, tutorialButtons);
}

// The level must match exactly: at level 3 the sequence does not start, even if the arena was
// never visited.
void UIMetaPVPTutorial::FirstFrameStep() {
    // A save that has lost its flag may still hold the visit, and the hand must not lead to a shut arena.
    if (!DataManager::IsPVPBefore() && DataManager::CurrentLevel() == kFirstArenaLevel && UIMetaPVP::IsOpen() &&
        !MetaTutorialManager::instance->isTutorialActive) {
        BeginTutorial();
    }
}

// Runs once per step, called again by each click. With three buttons the index goes 0, 1, 2, and
// the call at 3 only hides the hand: the flag stays up and the other buttons stay off until the
// scene is left.
void UIMetaPVPTutorial::BeginTutorial() {
    MetaTutorialManager& guide = *MetaTutorialManager::instance;
    guide.isTutorialActive = true;
    if (tutorialIndex >= int(tutorialButtons.size())) return guide.SetHandActive(false, nullptr);

    Button& button = *tutorialButtons[tutorialIndex];
    guide.GetButtons();
    guide.GuideTo(button);
    button.OnClick.Subscribe(this, [this, &button] {
        // Unsubscribing before the next step keeps a button that is listed twice from holding two
        // handlers.
        button.OnClick.Unsubscribe(this);
        ++tutorialIndex;
        BeginTutorial();
    });
}

void UIMetaPVPTutorial::SetActiveAllButtons(bool isActive) const {
    MetaTutorialManager::instance->SetButtonActive(isActive, nullptr);
}

}  // namespace game
