#include "game/foundation/touch_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/foundation/utilities/singleton.h"

namespace game {
namespace {

using Phase = TouchInput::TouchPhase;

Vec2 WorldPointOf(Vec2 screenPosition) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0}).XY() : Vec2{};
}

}  // namespace

REGISTER_COMPONENT(TouchManager);

void TouchManager::CreationStep() {
    ClaimInstance(Instance, this, Duplicate::RemoveComponent);
}

void TouchManager::FrameStep() {
    if (!isActive) return;
    ApplyTouchForCurrentPlatform();
    const TouchInput touch = touch_;
    switch (touch.Phase) {
        case Phase::Started:
            onTouchBegan.Raise(touch);
            OnTouch.Raise();
            break;
        case Phase::Moved: onTouchMoved.Raise(touch); break;
        case Phase::Ended: onTouchEnded.Raise(touch); break;
        case Phase::NotActive: break;
    }
}

void TouchManager::ApplyTouchForCurrentPlatform() {
    if (Input::TouchCount() == 0) {
        // The finger may have been lifted while tracking was off; a walk must still end.
        const bool wasDown = touch_.Phase == Phase::Started || touch_.Phase == Phase::Moved;
        touch_.Phase = wasDown ? Phase::Ended : Phase::NotActive;
        return;
    }

    const Touch& finger = Input::Touches().front();
    if (finger.phase == engine::TouchPhase::Ended) {
        touch_.Phase = Phase::Ended;
        return;
    }

    const Vec2 world = WorldPointOf(finger.position);
    if (finger.phase == engine::TouchPhase::Began) {
        touch_.Phase = Phase::Started;
        touch_.FirstScreenPosition = finger.position;
        touch_.FirstWorldPosition = world;
    } else {
        touch_.Phase = Phase::Moved;
        touch_.DeltaScreenPosition = finger.position - touch_.ScreenPosition;
        touch_.DeltaWorldPosition = world - touch_.WorldPosition;
    }
    touch_.ScreenPosition = finger.position;
    touch_.WorldPosition = world;
}

}  // namespace game
