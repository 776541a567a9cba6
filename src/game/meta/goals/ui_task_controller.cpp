/*
 * Runs the task screen: its button, its two pages and the marks that tell of something to claim.
 * Open stops the game and the joystick and has both pages refreshed, and Close undoes this.
 * FrameStep looks for claimable goals at intervals and keeps the result in two flags. Until a map
 * above 0 has been opened the button stays hidden and no checks are made.
 */
#include "game/meta/goals/ui_task_controller.h"

#include "engine/ui/widgets.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_interact.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/foundation/audio/sound_data.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/hud/ui_free_unlock_button.h"
#include "game/meta/goals/achievement_manager.h"
#include "game/meta/goals/daily_task_manager.h"
#include "game/meta/goals/ui_achievement_controller.h"
#include "game/meta/goals/ui_daily_task_controller.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

// At 60 frames a second this makes two checks a second.
constexpr int kFramesBetweenChecks = 30;
// The page that is not chosen stays active, out of sight, so that its rows can be found and kept up to date.
constexpr Vec3 kOutOfSight{10000, 0, 0};

const SavedFlag kClaimedBefore("IsAnyTaskClaimedBefore");

void ShowPage(const Component& page, const Button& tab, bool isChosen) {
    page.GetObject().SetLocalPosition(isChosen ? Vec3::Zero() : kOutOfSight);
    tab.NeedComponent<Image>().sprite = Sprite(isChosen ? "ui/tab_active" : "ui/tab_inactive");
}

}  // namespace

REGISTER_COMPONENT(UITaskController);
REGISTER_COMPONENT(UIMetaTaskController);
REGISTER_COMPONENT(MetaTaskButtonSelfController);

// Static and kept in the save, so it can be asked without a controller in the scene.
bool UITaskController::IsAnyTaskClaimedBefore() {
    return kClaimedBefore.Get();
}
void UITaskController::SetIsAnyTaskClaimedBefore(bool value) {
    kClaimedBefore.Set(value);
}

void UITaskController::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_task, btn_exit, btn_daily, btn_achievement, panel_task, background, DailyTaskControllerUI,
                uiAchievementController, warning, achievementWarning, taskWarning, ClaimSound, TaskOpen, TaskClose);
}

void UITaskController::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

void UITaskController::FirstFrameStep() {
    btn_task->OnClick.Subscribe(this, &UITaskController::Open);
    btn_exit->OnClick.Subscribe(this, &UITaskController::Close);
    btn_daily->OnClick.Subscribe(this, &UITaskController::OpenDaily);
    btn_achievement->OnClick.Subscribe(this, &UITaskController::OpenAchievement);
    // Runs before the early return, so the pages are in place whether or not the button is shown.
    ShowTab(true);
    if (DataManager::MaxOpenedMap() <= 0) return SetActive(false);
    tween::Scale(*warning, 1.5f, 0.7f).SetYoyo(Tween::kForever);
}

void UITaskController::FrameStep() {
    if (DataManager::MaxOpenedMap() <= 0) return;
    // Only the search through all goals is spaced out. The marks below are set in every frame from
    // the stored flags, so they can lag behind a change by up to 30 frames.
    if (Time::Frame() % kFramesBetweenChecks == 0) warning->SetActive(CheckAnyTaskDone());
    achievementWarning->SetActive(isAchievementDone);
    taskWarning->SetActive(isDailyTaskDone);
}

bool UITaskController::CheckAnyTaskDone() {
    // Both managers are asked before the answers are combined. Joining the calls with || would
    // skip the second one and leave its flag, and so its mark, out of date.
    isAchievementDone = AchievementManager::instance->CheckDone();
    isDailyTaskDone = DailyTaskManager::instance->CheckDone();
    return isAchievementDone || isDailyTaskDone;
}

void UITaskController::Open() {
    Player* player = Player::Instance;
    // Does nothing without a player or while the player is interacting, so the pause is not held
    // in those cases.
    if (!player || player->playerInteract->currentInteractState == InteractState::interact) return;
    if (TutorialManager::instance && TutorialManager::instance->rewardedTutorialActive) return;
    if (auto* offer = FindInScene<UIFreeUnlockButton>()) offer->SetFreeUnlock(false);
    isOpen = true;
    background->SetActive(true);
    player->playerJoystick->SetActive(false);
    ShowPanel();
    // Every hold is matched by the release in Close; a new way of leaving the screen has to go
    // through Close, or the game stays paused.
    pause_.Hold();
}

void UITaskController::ShowPanel() {
    PlayOnce(TaskOpen);
    panel_task->SetActive(true);
    DailyTaskControllerUI->UpdateContent();
    // Achievement rows do not follow their counts by themselves, so they are refreshed on opening
    // and again when their tab is chosen.
    uiAchievementController->UpdateContent();
}

void UITaskController::OpenDaily() {
    ShowTab(true);
}

void UITaskController::OpenAchievement() {
    ShowTab(false);
    uiAchievementController->UpdateContent();
}

void UITaskController::ShowTab(bool isDaily) const {
    ShowPage(*DailyTaskControllerUI, *btn_daily, isDaily);
    ShowPage(*uiAchievementController, *btn_achievement, !isDaily);
}

void UITaskController::Close() {
    PlayOnce(TaskClose);
    isOpen = false;
    pause_.Release();
    panel_task->SetActive(false);
    background->SetActive(false);
    // The player may be gone by the time the screen closes, so it is looked up again and tested.
    if (Player::Instance) Player::Instance->playerJoystick->SetActive(true);
}

void UITaskController::SetActive(bool isActive) {
    // A request to show the button is overruled until a map above 0 has been opened, so callers
    // need not test for that themselves.
    btn_task->GetObject().SetActive(isActive && DataManager::MaxOpenedMap() > 0);
}

void MetaTaskButtonSelfController::CreationStep() {
    // Hides its whole object, and nothing here shows it again in the same scene.
    if (DataManager::MaxOpenedMap() == 0) GetObject().SetActive(false);
}

}  // namespace game
