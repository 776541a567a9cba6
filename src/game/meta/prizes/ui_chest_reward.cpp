/*
 * Takes the chest page from the first tap to the payment. `Init` resets the page and picks the
 * prize, the taps step through the chest images, and the last one brings up the claim buttons. A
 * plain claim and a watched ad meet in `GiveRewardsToChest`, which leads to `PayPrize` and, once
 * the coins have landed, to `Exit`. The sum travels in `prize_`, which an ad multiplies before it
 * is paid, so `Init` has to run before any tap.
 */
#include "game/meta/prizes/ui_chest_reward.h"

#include "engine/ui/widgets.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/haptic_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/text/localization.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/meta/prizes/ui_prize_gold.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/rooms/chest.h"

namespace game {
namespace {

constexpr int kOpeningsWithHand = 3;
// Also the last index used in `chestImagePhases`, whose three images allow no more than 2.
constexpr int kTapsToOpen = 2;
// The button's label and the payout both use this factor, while the names of the ad placements
// spell out their 3x separately.
constexpr int kAdFactor = 3;
constexpr float kCountUpSeconds = 0.5f;
constexpr float kExitDelay = 0.5f;

const SavedInt kGuidedOpenings("ChestRewardTutorialCount");

}  // namespace

REGISTER_COMPONENT(UIChestReward);

int UIChestReward::ChestRewardTutorialCount() {
    return kGuidedOpenings.Get();
}
void UIChestReward::SetChestRewardTutorialCount(int count) {
    kGuidedOpenings.Set(count);
}

void UIChestReward::Describe(Fields& fields) {
    BIND_FIELDS(fields, chestImagePhases, img_chest, img_shine, img_glow, img_coinReward, group_claimButtons, tapHint,
                txt_coinReward, txt_rewarded, btn_chest, btn_claim, btn_rewarded);
}

void UIChestReward::CreationStep() {
    txt_rewarded->text = Localize("get_x_reward", kAdFactor);
    btn_chest->OnClick.Subscribe(this, &UIChestReward::OnClickChest);
    btn_claim->OnClick.Subscribe(this, [this] { GiveRewardsToChest(false); });
    btn_rewarded->OnClick.Subscribe(this, &UIChestReward::WatchAd);
}

void UIChestReward::SelectRewards() {
    prize_ = Balance().GetChestPrize(DataManager::CurrentLevel());
}

void UIChestReward::Init(Chest* chest, Callback onComplete) {
    chest_ = chest;
    onSequenceComplete_ = std::move(onComplete);
    SelectRewards();
    // A level's chest stays unclaimed until it is paid; the arena's prize has no chest to wait in.
    if (!chest_) UIPrizeGold::Owe(prize_);
    chestClickIndex_ = 0;

    Object& glow = img_glow->GetObject();
    // The new pulse is measured from the glow's present scale. Without the rewind, a page shown
    // again in mid-pulse would start from an enlarged glow: from 1.4, say, it would grow to 1.96.
    pulse_.Rewind();
    pulse_.Kill();
    pulse_ = tween::Scale(glow, glow.LocalScale() * 1.4f, 1).SetYoyo(Tween::kForever);
    SetShineAlpha(0);
    img_chest->sprite = chestImagePhases[0];
    txt_coinReward->text.clear();
    img_coinReward->SetActive(false);
    group_claimButtons->SetActive(false);
    tapHint->SetActive(true);

    isTutorialActive_ = TutorialManager::instance && ChestRewardTutorialCount() < kOpeningsWithHand;
    if (isTutorialActive_) TutorialManager::instance->PointAt(btn_chest);
}

void UIChestReward::SetShineAlpha(int clickCount) const {
    // The lights reach an alpha of 0, 0.25 and 0.5 after no, one and two taps. The kill stops a
    // fade still running from working against the new one.
    for (Image* light : {img_glow.Get(), img_shine.Get()}) {
        tween::Kill(*light);
        tween::Fade(*light, Clamp01(float(clickCount) / 4), 0.1f);
    }
}

void UIChestReward::OnClickChest() {
    // Further taps on an open chest end here; they would otherwise run past the last image and
    // open it again.
    if (chestClickIndex_ >= kTapsToOpen) return;
    HapticManager::GenerateHapticWithInterval(HapticType::MediumImpact);
    img_chest->sprite = chestImagePhases[++chestClickIndex_];
    // Finishing the old shake puts the image back in its place, so quick taps do not make it
    // drift.
    shake_.Complete();
    shake_ = tween::ShakePosition(img_chest->GetObject(), {25, 25, 0}, 0.4f, 25);
    SetShineAlpha(chestClickIndex_);
    PlayOnce(chestClickIndex_ == kTapsToOpen ? "chest_open" : "unlock");
    if (chestClickIndex_ == kTapsToOpen) OpenChest();
}

void UIChestReward::OpenChest() {
    // The flag is only set while a tutorial manager exists, which is why the instance is used
    // unchecked. Clearing it in the same step counts the opening once.
    if (std::exchange(isTutorialActive_, false)) {
        TutorialManager::instance->hand->GetObject().SetActive(false);
        kGuidedOpenings.Add(1);
    }
    tapHint->SetActive(false);
    group_claimButtons->SetActive(true);

    // Read before the coin image is moved onto the chest, since it is the place the image then
    // travels back to.
    const Vec3 ownPlace = img_coinReward->LocalPosition();
    img_coinReward->SetActive(true);
    SetScreenPosition(*img_coinReward, ScreenPosition(img_chest->GetObject()));
    // The amount is copied now, so an ad claim that multiplies `prize_` during the move does not
    // change the number shown on arrival.
    tween::MoveLocal(*img_coinReward, ownPlace, 0.2f).OnComplete(this, [this, amount = prize_] { ShowAmount(amount); });
}

void UIChestReward::WatchAd() {
    group_claimButtons->SetActive(false);
    const std::string placement = chest_ ? "ad_chest_get3x" : "ad_" + UplEventConstTable::chest_get3x_arena.Format();
    // Used for both of the other callbacks of the ad call: the buttons return, and the player can
    // try again or claim without an ad.
    const Callback offerAgain(this, [this] { group_claimButtons->SetActive(true); });
    RewardedManager::WatchRewardAd(placement, {this, [this] { GiveRewardsToChest(true); }}, offerAgain, offerAgain);
}

void UIChestReward::GiveRewardsToChest(bool isRewarded) {
    group_claimButtons->SetActive(false);
    // An ad claim of 50 keeps 50 here, raises `prize_` to 150, counts the label up from 50 to 150
    // and only then pays 150.
    const float shown = prize_;
    if (isRewarded) prize_ *= kAdFactor;
    UplEventConstTable::levelEndUplEventData.rewards_coin = EventName::Text(prize_);

    if (isRewarded) {
        PlayOnce("prize");
        tween::Number(*this, shown, prize_, kCountUpSeconds, [this](float amount) {
            ShowAmount(amount);
        }).OnComplete(this, &UIChestReward::PayPrize);
        // `PayPrize` is left to the end of the count-up; going on would pay the prize a second
        // time.
        return;
    }
    if (const LevelType type = LevelManagerBase::levelTypePul(); type != LevelType::Nul) {
        KRVAnalysis::LogEvent(type == LevelType::Arena ? UplEventConstTable::chest_get3x_arena
                                                       : UplEventConstTable::chest_get);
    }
    PayPrize();
}

void UIChestReward::ShowAmount(float amount) const {
    // Rounding down first keeps the label from running ahead: 99.9 reads 99, where the format
    // alone would give 100.
    txt_coinReward->text = fmt::format("{:.0f}", std::floor(amount));
}

void UIChestReward::PayPrize() {
    img_coinReward->SetActive(false);
    UICurrencyManager::instance->MoneySetActive(true);
    // The claim and the gold still in the air are saved with the first coin, so that neither a kill nor a scene
    // change brings the chest back or loses its gold.
    if (chest_) Chest::SetIsRewardsClaimed(true);
    // Runs when the last coin has landed, and the page then waits half a second more before it
    // hands over.
    const auto leave = [this] { tween::Delay(*this, kExitDelay).OnComplete(this, &UIChestReward::Exit); };
    UIPrizeGold::PayClaimed(prize_, *img_coinReward, {this, leave});
}

void UIChestReward::Exit() {
    if (!chest_) return onSequenceComplete_();
    if (LevelManagerBase::levelTypePul() == LevelType::Arena)
        KRVAnalysis::LogEvent(UplEventConstTable::get_out_pvp_arena);
    chest_->Exit();
    chest_->Open();
}

}  // namespace game
