/*
 * Shows a dealt prize on its slice and, when the slice wins, animates the prize and grants it. Set
 * must come first, since the other steps read the stored prize. GetPrize starts Grant, which
 * raises a copy of the picture and then takes one of two paths: gold bursts into coins, while the
 * rest fly to a reward button and add a free use or a free revive.
 */
#include "game/world/bonus/wheel_part.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/foundation/audio/sound_data.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/hud/ui_currency_animation_controller.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/ui_manager_base.h"
#include "game/meta/prizes/ui_prize_gold.h"

namespace game {

REGISTER_COMPONENT(WheelPart);

namespace {

constexpr float kLargeIcon = 1.25f, kSmallIcon = 0.75f;
// The won prize's picture swells in the middle of the screen, rests there and then flies to its button.
constexpr Vec3 kShowPlace{0, 50, 0};
constexpr float kShowScale = 3;
constexpr float kIconMoveSeconds = 0.25f, kIconRestSeconds = 0.5f;
constexpr int kGoldCoins = 10;
constexpr float kCoinBurstScale = 2;

// A free revive has no button of its own, and borrows one to fly to.
RewardButton* ButtonFor(PrizeType type) {
    const RewardedManager& rewards = *RewardedManager::instance;
    switch (type) {
        // With fewer than two buttons there is nowhere to fly, but Grant still adds the revive.
        case PrizeType::heal: return rewards.rewardButtons.size() > 1 ? rewards.rewardButtons[1].Get() : nullptr;
        case PrizeType::attackPower: return rewards.ButtonOf(RewardType::attack_up);
        case PrizeType::attackSpeed: return rewards.ButtonOf(RewardType::speed_up);
        case PrizeType::soulBag: return rewards.ButtonOf(RewardType::unlimited_soul_pack);
        case PrizeType::gold: break;
    }
    return nullptr;
}

// Takes over both the icon and the callback: the icon is destroyed once its screen position has
// been used, and the burst receives the callback, so Grant must not call it as well.
void BurstIntoCoins(Object& icon, float gold, Callback onComplete) {
    UIPrizeGold* burst = UICurrencyAnimationController::instance->InstantiateGoldAnimation();
    SetScreenPosition(burst->GetObject(), ScreenPosition(icon));
    burst->GetObject().SetLocalScale(burst->GetObject().LocalScale() * kCoinBurstScale);
    burst->StartAnimation(gold, kGoldCoins, ScreenPosition(*UICurrencyManager::instance->goldTransform),
                          std::move(onComplete));
    Destroy(icon);
}

}  // namespace

void WheelPrize::Describe(Fields& fields) {
    BIND_FIELDS(fields, icon, iconUI, text, prizeType, prize, soundData);
}

void WheelPart::Describe(Fields& fields) {
    BIND_FIELDS(fields, img_prize, pricetText);
}

float WheelPart::GoldAmount() const {
    // The slice's label and the payout both come from here, so they agree as long as the current
    // level stays the same. A level amount of 200 with a prize of 1.5 gives 300.
    return Balance().GetWheelGoldPrize(DataManager::CurrentLevel()) * wheelPrize->prize;
}

void WheelPart::Set(Asset<WheelPrize> prize) {
    wheelPrize = prize;
    const bool isGold = prize->prizeType == PrizeType::gold;
    pricetText->text = isGold ? KiloFormatWithoutDot(GoldAmount()) : Localize(prize->text);
    img_prize->sprite = prize->icon;
    img_prize->GetObject().SetLocalScale(isGold || prize->prizeType == PrizeType::heal ? kLargeIcon : kSmallIcon);
}

void WheelPart::PlaySound(SoundHolder& soundHolder) const {
    // The holder is shared by all slices, so this prize's sound must be set before playing.
    soundHolder.SetSoundData(wheelPrize->soundData);
    soundHolder.PlaySound();
}

void WheelPart::GetPrize(Callback onComplete) {
    Start(Grant(std::move(onComplete)));
}

// Returns while the move and the growth are still running; Grant waits the same 0.25 seconds. The
// caller has to destroy the object.
Object& WheelPart::RewardAnim() const {
    const Handle<Image> image = wheelPrize->iconUI.Instantiate(&UIManagerBase::Instance->uiGamePlay->GetObject());
    image->sprite = wheelPrize->icon;
    Object& icon = image->GetObject();
    // The copy has a different parent from the slice's picture, so the two are matched by screen
    // position.
    SetScreenPosition(icon, ScreenPosition(img_prize->GetObject()));
    tween::MoveLocal(icon, kShowPlace, kIconMoveSeconds);
    tween::Scale(icon, icon.LocalScale() * kShowScale, kIconMoveSeconds);
    return icon;
}

// Gold leaves after 0.25 seconds. Other prizes take 0.25 + 0.5 + 0.25 = 1 second, or 0.75 without
// a button to fly to.
Sequence WheelPart::Grant(Callback onComplete) {
    const PrizeType type = wheelPrize->prizeType;
    const Handle<Object> icon = &RewardAnim();
    co_await Seconds(kIconMoveSeconds);
    if (type == PrizeType::gold) co_return BurstIntoCoins(*icon, GoldAmount(), std::move(onComplete));

    const Handle<RewardButton> button = ButtonFor(type);
    co_await Seconds(kIconRestSeconds);
    if (button) {
        tween::MoveOnScreen(*icon, ScreenPosition(button->GetObject()), kIconMoveSeconds);
        tween::Scale(*icon, 0, kIconMoveSeconds);
        co_await Seconds(kIconMoveSeconds);
    }
    Destroy(icon.Get());
    if (type == PrizeType::heal) {
        RewardedManager::SetFreeRevive(RewardedManager::FreeRevive() + 1);
    } else if (button) {
        button->SetFreeCount(button->FreeCount() + 1);
    }
    // Comes last because the callback may lead to UILuckyWheel::Exit and a scene load, so the
    // prize must be counted by then.
    onComplete();
}

}  // namespace game
