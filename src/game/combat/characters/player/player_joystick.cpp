/*
 * Turns touches into a direction and a strength for whoever listens. FirstFrameStep subscribes to
 * the touches and to the start of the game, which switches the stick on. A touch sets the origin,
 * each move raises OnTouchMoved, and lifting the finger raises OnTouchEnded.
 */
#include "game/combat/characters/player/player_joystick.h"

#include "engine/input/screen.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/touch_manager.h"

namespace game {
namespace {
constexpr float kDeadZonePixels = 0.1f;
}

REGISTER_COMPONENT(PlayerJoystick);

void PlayerJoystick::Describe(Fields& fields) {
    BIND_FIELDS(fields, radius);
}

void PlayerJoystick::FirstFrameStep() {
    TouchManager::Instance->onTouchBegan.Subscribe(this, &PlayerJoystick::TouchBegan);
    TouchManager::Instance->onTouchMoved.Subscribe(this, &PlayerJoystick::TouchMoved);
    TouchManager::Instance->onTouchEnded.Subscribe(this, &PlayerJoystick::TouchEnded);
    GamePlayManager::Instance->OnGameStart.Subscribe(this, [this] { isActive = true; });
}

PlayerJoystick* PlayerJoystick::Init(Player* owner) {
    player = owner;
    return this;
}

void PlayerJoystick::SetActive(bool takesInput) {
    isActive = takesInput;
    if (!takesInput) isTouchBegan = false;
}

float PlayerJoystick::ScreenRadius() const {
    return radius * Screen::UnitScale();
}

void PlayerJoystick::TouchBegan(const TouchInput& touch) {
    if (!isActive) return;
    // A forced stop lasts until the finger goes down anew; until then, moves are ignored.
    isForceStop = false;
    isTouchBegan = true;
    firstTouchPos = currentTouchPos = touch.ScreenPosition;
}

void PlayerJoystick::TouchMoved(const TouchInput& touch) {
    if (!isActive || isForceStop) return;
    currentTouchPos = touch.ScreenPosition;
    // A move can arrive without a beginning, as when the stick is switched on again under a
    // resting finger. The origin then starts at the finger, not at a stale point.
    if (!std::exchange(isTouchBegan, true)) firstTouchPos = currentTouchPos;
    // Drags the origin: with a radius of 100, an origin at x = 0 and the finger at x = 150, the
    // difference of -150 is cut to -100 and the origin moves to 50.
    firstTouchPos = currentTouchPos + (firstTouchPos - currentTouchPos).ClampedTo(ScreenRadius());

    const Vec2 deflection = CalculateDirection();
    currentMagnitude = InverseLerp(kDeadZonePixels, ScreenRadius(), deflection.Length());
    OnTouchMoved.Raise(deflection.Normalized(), currentMagnitude);
}

void PlayerJoystick::TouchEnded() {
    isTouchBegan = false;
    currentMagnitude = 1;
    OnTouchEnded.Raise();
}

}  // namespace game
