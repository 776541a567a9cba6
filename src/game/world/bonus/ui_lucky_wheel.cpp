/*
 * Takes the player through the wheel's screen. Both kinds of spin go through BeginSpin, and the
 * wheel reports back to SpinComplete. The first report offers a rewarded spin, with the refusal
 * button following a second later; the second report leaves the dungeon through
 * BonusLevelObserver.
 */
#include "game/world/bonus/ui_lucky_wheel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/bonus/lucky_wheel.h"

namespace game {

REGISTER_COMPONENT(UILuckyWheel);

namespace {

constexpr float kNoThanksDelay = 1;
constexpr float kExitDelay = 0.1f;

}  // namespace

void UILuckyWheel::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_spin, btn_nothanks, btn_rewarded, spinText, rewardSpinText, noThanksText);
}

void UILuckyWheel::CreationStep() {
    btn_spin->OnClick.Subscribe(this, &UILuckyWheel::Spin);
    btn_nothanks->OnClick.Subscribe(this, &UILuckyWheel::ExitWithAd);
    btn_rewarded->OnClick.Subscribe(this, &UILuckyWheel::Rewarded);
}

void UILuckyWheel::FirstFrameStep() {
    spinText->text = rewardSpinText->text = Localize("wheel_ui_1");
    noThanksText->text = Localize("wheel_spin_no_thanks");
}

void UILuckyWheel::HideButtons() {
    for (const Handle<Button>& button : {btn_spin, btn_nothanks, btn_rewarded}) button->GetObject().SetActive(false);
}

void UILuckyWheel::BeginSpin() {
    // Stopped first, so that the delayed refusal button from SpinComplete cannot appear in the
    // middle of a rewarded spin.
    StopSequences();
    HideButtons();
    NeedInScene<LuckyWheel>().BeginWheel({this, &UILuckyWheel::SpinComplete});
}

// Only the free spin logs this event; the rewarded one goes straight to BeginSpin.
void UILuckyWheel::Spin() {
    KRVAnalysis::LogEvent(UplEventConstTable::bonus_luckywheel_spin.Format(DataManager::CurrentLevel()));
    BeginSpin();
}

void UILuckyWheel::SpinComplete() {
    // The flag is raised when the offer is made, not when an ad is watched, so any spin that ends
    // after it leads out. In REVIEW_MODE the first spin already does, with no offer.
    if (isRewarded || RemoteData::REVIEW_MODE) return Exit();
    isRewarded = true;
    btn_rewarded->GetObject().SetActive(true);
    After(kNoThanksDelay, [this] { btn_nothanks->GetObject().SetActive(true); });
}

void UILuckyWheel::Rewarded() {
    RewardedManager::WatchRewardAd("ad_luckywheel_spin", {this, &UILuckyWheel::BeginSpin}, {}, {});
}

void UILuckyWheel::Exit() {
    // With the buttons gone, no second press can start a spin or another exit during the delay.
    HideButtons();
    After(kExitDelay, BonusLevelObserver::ReturnToLevel);
    KRVAnalysis::LogEvent(UplEventConstTable::bonus_get_out.Format(DataManager::CurrentLevel()));
}

}  // namespace game
