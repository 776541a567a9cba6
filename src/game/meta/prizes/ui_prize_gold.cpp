/*
 * Pays gold as a burst of coins that fly to the currency counter, each crediting its share as it
 * lands. `Pay` and `PayClaimed` share `Burst`, and from there every coin passes through
 * `LaunchCoins`, `Fly` and `Arrive`. Claimed prizes are also covered by a saved sum of arrears,
 * made of what is owed and what claimed bursts have not credited yet. `Owe` enters a prize there,
 * `PayClaimed` moves it into a burst, and `PayArrears` pays what an earlier launch left behind.
 */
#include "game/meta/prizes/ui_prize_gold.h"

#include "engine/ui/rect.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/interface/hud/ui_currency_animation_controller.h"
#include "game/interface/hud/ui_currency_manager.h"

namespace game {
namespace {

constexpr float kBurstReach = 150;
constexpr float kBurstSeconds = 0.2f;
constexpr float kFlightSeconds = 0.4f;
// A coin has its new size this much before it stops.
constexpr float kScaleLead = 0.05f;
constexpr float kArrivalScale = 0.2f;

const SavedFloat kArrears("UnpaidPrizeGold");
// Won in this launch and not handed out yet; saved with the gold in the air.
double owed = 0;

}  // namespace

REGISTER_COMPONENT(UIPrizeGold);

void UIPrizeGold::Pay(float value, const Object& source, Callback onComplete, int goldCount) {
    Burst(value, source, std::move(onComplete), goldCount);
}

void UIPrizeGold::PayClaimed(float value, const Object& source, Callback onComplete) {
    // The claim may exceed the debt, as after an ad: with 50 owed and 150 paid, the debt stops at
    // 0 and the burst accounts for all 150.
    owed = std::max(owed - value, 0.0);
    // The mark has to be set before the arrears are saved, because `SaveArrears` skips unmarked
    // bursts and the prize would drop out of the sum.
    Burst(value, source, std::move(onComplete), kUsualCoinCount).isClaimed_ = true;
    SaveArrears();
}

void UIPrizeGold::Owe(float value) {
    owed += value;
    SaveArrears();
}

void UIPrizeGold::PayArrears() {
    // Whatever was owed is in the saved sum, and is paid now.
    owed = 0;
    const float arrears = kArrears.Get();
    if (arrears <= 0) return;
    // Cleared before the currency is raised, so that the same arrears are not still on record once
    // the gold has been added.
    kArrears.Set(0);
    DataManager::SetCurrency(DataManager::Currency() + arrears);
}

// The sum is built afresh each time: 100 owed and a claimed burst with 60 still to credit give
// 160.
void UIPrizeGold::SaveArrears() {
    double arrears = owed;
    for (const UIPrizeGold* effect : FindAllInScene<UIPrizeGold>(true)) {
        if (effect->isClaimed_ && effect->coinsLeft_ > 0) arrears += effect->unpaid_;
    }
    kArrears.Set(float(arrears));
}

UIPrizeGold& UIPrizeGold::Burst(float value, const Object& source, Callback onComplete, int goldCount) {
    const Handle<UIPrizeGold> effect = UICurrencyAnimationController::instance->InstantiateGoldAnimation();
    SetScreenPosition(effect->GetObject(), ScreenCentre(source));
    effect->StartAnimation(value, goldCount, ScreenCentre(*UICurrencyManager::instance->goldTransform),
                           std::move(onComplete));
    return *effect;
}

void UIPrizeGold::Describe(Fields& fields) {
    BIND_FIELDS(fields, coin);
}

void UIPrizeGold::DestroyStep() {
    // A burst destroyed in flight credits the rest at once, without calling `onComplete_`. The
    // count is zeroed first so that `SaveArrears`, called from `Credit`, no longer includes this
    // burst.
    if (std::exchange(coinsLeft_, 0) > 0) Credit(unpaid_);
}

void UIPrizeGold::StartAnimation(float value, int goldCount, Vec2 targetPos, Callback onComplete) {
    // At least one coin is launched, which avoids a division by zero and leaves a last coin to run
    // the callback.
    coinsLeft_ = std::max(goldCount, 1);
    share_ = value / float(coinsLeft_);
    unpaid_ = value;
    onComplete_ = std::move(onComplete);
    Start(LaunchCoins(coinsLeft_, targetPos));
}

Sequence UIPrizeGold::LaunchCoins(int count, Vec2 targetPos) {
    for (int i = 0; i < count; ++i) {
        const Handle<Object> gold = coin.Instantiate(&GetObject());
        const Vec3 spot{Random.Range(-kBurstReach, kBurstReach), Random.Range(-kBurstReach, kBurstReach), 0};
        gold->SetLocalScale(0);
        // Unscaled tweens keep the coins moving while game time is slowed or stopped.
        tween::Scale(*gold, 1, kBurstSeconds - kScaleLead).SetUnscaled();
        tween::MoveLocal(*gold, spot, kBurstSeconds).SetUnscaled().OnComplete(this, [=, this] {
            Fly(*gold, targetPos);
        });
        // One coin appears per frame, so the burst is staggered.
        co_await NextFrame();
    }
}

void UIPrizeGold::Fly(Object& gold, Vec2 targetPos) {
    tween::Scale(gold, kArrivalScale, kFlightSeconds - kScaleLead).SetEase(Ease::InCubic).SetUnscaled();
    tween::MoveOnScreen(gold, targetPos, kFlightSeconds)
        .SetEase(Ease::InCubic)
        .SetUnscaled()
        .OnComplete(this, [this, gold = Handle(&gold)] { Arrive(*gold); });
}

void UIPrizeGold::Arrive(Object& gold) {
    if (SoundHolder* sound = GetComponent<SoundHolder>()) sound->PlaySound();
    Destroy(gold);
    // The last coin brings what rounding has kept from the others.
    const bool isLast = --coinsLeft_ == 0;
    Credit(isLast ? unpaid_ : share_);
    if (!isLast) return;
    // The count is already 0 here, so the destruction that follows credits nothing more.
    onComplete_();
    Destroy(GetObject());
}

void UIPrizeGold::Credit(double amount) {
    const float before = DataManager::Currency();
    const auto after = float(before + amount);
    // What the float balance really gained is subtracted, not what was asked for. At 16777216
    // adding 1 changes nothing, so that 1 stays in `unpaid_` and goes to the last coin.
    unpaid_ -= double(after) - before;
    // The arrears are lowered before the currency goes up, the same order as in `PayArrears`.
    if (isClaimed_) SaveArrears();
    DataManager::SetCurrency(after);
}

}  // namespace game
