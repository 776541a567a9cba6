#include "game/interface/hud/bar_soul.h"

#include "engine/ui/widgets.h"
#include "game/interface/hud/ui_game_play.h"

namespace game {
namespace {

// In interface units: how far the bend of a flight is moved at random.
constexpr int kBendScatter = 150;
constexpr float kLargest = 1.5f, kSmallest = 0.5f;
// In a frame as short as the first, the flight advances by the second: it also ends while the game is paused.
constexpr float kPausedFrame = 0.01f, kPausedStep = 0.05f;

}  // namespace

void BarSoul::Describe(Fields& fields) {
    BIND_FIELDS(fields, time);
}

void BarSoul::GhostToPlace(Vec2 origin, Vec2 target, bool isLinear, bool isScale, Callback onComplete) {
    const auto scatter = [] { return float(Random.Range(-kBendScatter, kBendScatter)) * Screen::UnitScale(); };
    startPos_ = origin;
    targetPos_ = target;
    midPos_ = (origin + target) / 3 + Vec2{scatter(), scatter()};
    target_ = nullptr;
    onComplete_ = std::move(onComplete);
    currentTime_ = 0;
    isLinear_ = isLinear;
    isScale_ = isScale;
    Place(0);
}

void BarSoul::GhostToPlace(const Object& origin, Object& target, bool isLinear, bool isScale, Callback onComplete) {
    GhostToPlace(ScreenPosition(origin), ScreenPosition(target), isLinear, isScale, std::move(onComplete));
    target_ = &target;
}

void BarSoul::FrameStep() {
    if (currentTime_ >= time) {
        NeedComponentInParents<UIGamePlay>().AddSoulImageToPool(this);
        return std::exchange(onComplete_, {})();
    }
    if (target_) targetPos_ = ScreenPosition(*target_);
    Place(currentTime_ / time);
    currentTime_ += Time::Delta() > kPausedFrame ? Time::Delta() : kPausedStep;
}

void BarSoul::Place(float share) {
    GetObject().SetLocalScale(isScale_ ? Lerp(kLargest, kSmallest, share) : 1);
    SetScreenPosition(GetObject(),
                      isLinear_ ? Lerp(startPos_, targetPos_, share)
                                : Lerp(Lerp(startPos_, midPos_, share), Lerp(midPos_, targetPos_, share), share));
}

REGISTER_COMPONENT(BarSoul);

}  // namespace game
