/*
 * Deals shuffled prizes to the slices once per scene, then picks the winning slice before the
 * wheel moves and turns the wheel to fit. BeginWheel runs the turn and the ticking side by side.
 * When the turn ends, EndWheel hands the caller's callback to the winning WheelPart, which calls
 * it after the prize is granted.
 */
#include "game/world/bonus/lucky_wheel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/combat/camera_controller.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/utilities/lists.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/ui_manager_base.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/bonus/wheel_part.h"
#include "game/world/staging.h"

namespace game {

REGISTER_COMPONENT(LuckyWheel);

namespace {

constexpr float kSpinSeconds = 5;
constexpr int kSliceDegrees = 360 / LuckyWheel::kSlices;
constexpr int kJitterDegrees = 20;

}  // namespace

void LuckyWheel::Describe(Fields& fields) {
    BIND_FIELDS(fields, rotateCount, ease, wheelParts, wheelPrizes, wheel, cameraPos, TickSound, SuccessSound,
                winEffect_);
    if (wheelPrizes.size() < wheelParts.size()) fields.Fail("every slice needs a prize");
}

void LuckyWheel::FirstFrameStep() {
    startQuaternion = wheel->Rotation();
    // Prizes beyond the number of slices are left out of this deal. Describe rejects a shorter
    // list, which would make at() fail here.
    const std::vector<Asset<WheelPrize>> dealt = Shuffle(wheelPrizes);
    for (size_t i = 0; i < wheelParts.size(); ++i) wheelParts[i]->Set(dealt.at(i));
}

void LuckyWheel::BeginWheel(Callback onComplete) {
    // Slice angles count from the starting rotation, so a second spin must not begin where the
    // first one stopped.
    wheel->SetRotation(startQuaternion);
    const int index = Random.Range(0, kSlices);
    // With 5 turns, index 2 and a jitter of 7 this gives 1800 + 120 + 7 = 1927 degrees, which
    // rests 7 degrees from the middle of slice 2. The jitter stays under half a slice, 30 degrees,
    // so it cannot change the winner.
    const int degrees = rotateCount * 360 + index * kSliceDegrees + Random.Range(-kJitterDegrees, kJitterDegrees);
    tween::RotateBy(*wheel, {0, 0, float(degrees)}, kSpinSeconds)
        .SetEase(ease)
        .OnComplete(this, [this, index, onComplete] { EndWheel(index, onComplete); });
    Start(Tick());
}

Sequence LuckyWheel::Tick() {
    int ticks = 0;
    for (float time = 0; time < kSpinSeconds; time += Time::Delta()) {
        // Five turns make 30 slices; after 1 of 5 seconds the curve is at 0.488, so 14 have
        // passed. A frame plays one tick at most, and later frames catch up.
        const float slicesPassed = Evaluate(Ease::OutCubic, time / kSpinSeconds) * float(rotateCount * kSlices);
        if (slicesPassed >= float(ticks + 1)) {
            TickSound->PlaySound();
            ++ticks;
        }
        co_await NextFrame();
    }
}

void LuckyWheel::EndWheel(int index, Callback onComplete) {
    WheelPart& part = *wheelParts[index];
    if (winEffect_) winEffect_.Instantiate(part.img_prize->NeedComponentInParents<Canvas>().Position());
    part.PlaySound(*SuccessSound);
    part.GetPrize(std::move(onComplete));
}

void LuckyWheel::SetActiveWheel() {
    // MansionBonusLevel can schedule this call many times while the player is in reach; only the
    // first one passes.
    if (std::exchange(BonusLevelObserver::instance->IsLuckyWheel, true)) return;
    SetOverlayShown(false);
    CameraController::Instance->MoveTo(*cameraPos);
    UIManagerBase::Instance->uiGamePlay->luckywheelUI->SetActive(true);
}

}  // namespace game
