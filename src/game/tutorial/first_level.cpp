/*
 * Plays the first level as a chain of phases, each set off by a callback from the one before. The
 * opening caption leads to phase 1, the deaths of the first room's enemies to phase 2 and those of
 * the second room's to phase 3. Each phase presents its goal through `ShowGoal`, while the first
 * two also switch the bridge. The joystick lesson is started by phase 1 and moves its knob with
 * the player's own stick.
 */
#include "game/tutorial/first_level.h"

#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/enemies/boss/boss_review_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/ui_manager_base.h"
#include "game/tutorial/narrative_tutorial.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/staging.h"

namespace game {
namespace {

constexpr std::string_view kCaption = "narrative_tutorial_";
constexpr float kOpeningSeconds = 2;
constexpr float kCaptionSeconds = 3;
constexpr float kTourSeconds = 2;
constexpr float kArrowSway = 3;
constexpr float kKnobReach = 90;

// Starts the caption, the arrow and the camera tour in one go. `onShown` is handed to the tour, so
// it does not depend on the caption's time.
void ShowGoal(int caption, Object& goal, Callback onShown = {}) {
    TutorialManager& director = *TutorialManager::instance;
    director.narrativeTutorial->BeginTutorial(kCaption, caption, kCaptionSeconds);
    director.PointAt(goal.Position());
    TutorialManager::CameraMove(goal, kTourSeconds, std::move(onShown));
}

}  // namespace

REGISTER_COMPONENT(TutorialArrow);
REGISTER_COMPONENT(TutorialMansion);
REGISTER_COMPONENT(JoystickTutorial);

void TutorialArrow::CreationStep() {
    // The arrows stay hidden until a phase calls `Initialize`.
    for (const Handle<Object>& arrow : arrows) arrow->SetActive(false);
}

void TutorialArrow::FirstFrameStep() {
    BossReviewManager::instance->OnReviewStart.Subscribe(this, [this] { GetObject().SetActive(false); });
}

void TutorialArrow::Initialize() {
    for (const Handle<Object>& arrow : arrows) {
        arrow->SetActive(true);
        // Swings along the arrow's own up direction without end: one that points up from height 1
        // moves between 1 and 4.
        tween::Move(*arrow, arrow->Position() + arrow->Up() * kArrowSway, 1).SetYoyo(Tween::kForever);
    }
}

void TutorialMansion::Describe(Fields& fields) {
    BIND_FIELDS(fields, firstRoom, secondRoom, portal, bridge, firstTutorialArrow, secondTutorialArrow);
}

void TutorialMansion::FirstFrameStep() {
    DataManager::SetSoul(0);
    BeginTutorial();
}

Sequence TutorialMansion::Open() {
    co_await NextFrame();
    // The level starts in this frame, which switches the joystick on.
    co_await EndOfFrame();
    // Has to follow both waits, or the level's start would switch the joystick on again.
    SetJoystickActive(false);
    TutorialManager::instance->narrativeTutorial->BeginTutorial(kCaption, 1, kOpeningSeconds,
                                                                {this, &TutorialMansion::TutorialPhase1});
}

void TutorialMansion::TutorialPhase1() {
    firstTutorialArrow->Initialize();
    // The bridge is gone until the first room is cleared.
    SetBridge(false);
    ShowGoal(2, firstRoom->GetObject(), {this, [] {
                                             if (JoystickTutorial* lesson = UIManagerBase::Instance->joystickTutorial)
                                                 lesson->EnableJoystick();
                                         }});
    firstRoom->OnAllEnemiesDie.Subscribe(this, &TutorialMansion::TutorialPhase2);
}

void TutorialMansion::TutorialPhase2() {
    // Unsubscribed first, so that another report from this room cannot run the phase again.
    firstRoom->OnAllEnemiesDie.Unsubscribe(this);
    firstTutorialArrow->GetObject().SetActive(false);
    secondTutorialArrow->Initialize();
    SetBridge(true);
    ShowGoal(3, secondRoom->GetObject());
    secondRoom->OnAllEnemiesDie.Subscribe(this, &TutorialMansion::TutorialPhase3);
    // Covers the director's own arrow; each `TutorialArrow` hides itself on the same signal.
    BossReviewManager::instance->OnReviewStart.Subscribe(
        this, [] { TutorialManager::instance->worldArrow->SetActive(false); });
}

void TutorialMansion::TutorialPhase3() {
    secondRoom->OnAllEnemiesDie.Unsubscribe(this);
    ShowGoal(4, *portal);
    // From here on `EnableJoystick` closes the lesson instead of showing it.
    TutorialManager::SetKillEnemy(true);
}

void TutorialMansion::SetBridge(bool isThere) const {
    bridge->SetActive(isThere);
    // Baked after the switch, because navigation made before it would still match the bridge's
    // former state.
    Mansion::instance->BakeNavigation();
}

void JoystickTutorial::EnableJoystick() {
    if (TutorialManager::KillEnemy()) return DisableJoystick();
    GetObject().SetActive(true);
    Subscribe();
}

void JoystickTutorial::Subscribe() {
    // Without a player the panel is still shown, but its knob follows nothing.
    if (!Player::Instance) return;
    Player::Instance->playerJoystick->OnTouchMoved.Subscribe(this, &JoystickTutorial::SetJoystick);
    Player::Instance->playerJoystick->OnTouchEnded.Subscribe(this, &JoystickTutorial::ResetJoystick);
}

void JoystickTutorial::Unsubscribe() {
    // The player may already be gone; the lesson is closed in either case.
    if (Player::Instance) {
        Player::Instance->playerJoystick->OnTouchMoved.Unsubscribe(this);
        Player::Instance->playerJoystick->OnTouchEnded.Unsubscribe(this);
    }
    DisableJoystick();
}

void JoystickTutorial::SetJoystick(Vec2 direction, float magnitude) {
    // The offset grows with the magnitude: direction (1, 0) at 0.5 puts the knob at (45, 0, 0),
    // and at 1 it reaches 90.
    joystickContent->SetLocalPosition(Vec3{direction.x, direction.y, 0} * (magnitude * kKnobReach));
}

}  // namespace game
