/*
 * Runs an upgrade row from purchase to display. `Buy` and the end of an ad both let the subclass
 * raise the level, then have `UpdateProgress` rewrite the texts, animate the tier bar and put off
 * the button refresh to the next frame. `SetButtons` picks the button from level, price and gold,
 * and its `isFree` tells `FrameStep` whether to follow the ad's readiness. Gold also raises
 * `OnBuyEvent`, an ad does not.
 */
#include "game/interface/shops/ui_shop_content.h"

#include "game/foundation/data/remote_data.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/saves/purse.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/shops/named_parts.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

namespace {

constexpr float kBarSeconds = 0.25f;
constexpr float kIconPunch = 0.3f, kIconPunchSeconds = 0.35f;

}  // namespace

// With tiers of 5, level 5 gives (5 - 1) / 5 = tier 0 and a fill of 1, while level 6 gives tier 1
// and a fill of 0.2. Level 0 shows an empty bar. `tierSize` must be above 0.
TierProgress TierProgress::Of(int level, int tierSize) {
    if (level <= 0) return {};
    return {(level - 1) / tierSize, float((level - 1) % tierSize + 1) / float(tierSize)};
}

void UIShopContent::Describe(Fields& fields) {
    BIND_FIELDS(fields, type);
    // The parts of Shops/Parts/Row.
    const NamedParts parts(*this, fields);
    parts.Take(btn_disable, "TooDear");
    parts.Take(btn_free, "Free");
    parts.Take(btn_enable, "Buy");
    parts.Take(btn_max, "Max");
    parts.Take(contentNameText, "Name");
    parts.Take(txt_cost, "Buy/Label");
    parts.Take(txt_freeCost, "Free/Amount");
    parts.Take(txt_disableCost, "TooDear/Label");
    parts.Take(txt_info, "Gain");
    parts.Take(txt_value, "Value");
    parts.Take(txt_level, "Tier/Label");
    parts.Take(icon, "Picture");
    parts.Take(progress, "Tier/Fill");
}

void UIShopContent::CreationStep() {
    btn_free->OnClick.Subscribe(this, &UIShopContent::WatchAd);
    btn_enable->OnClick.Subscribe(this, &UIShopContent::Buy);
}

void UIShopContent::FirstFrameStep() {
    UpdateProgress();
    if (!TutorialManager::AllDone() && TutorialManager::instance) {
        btn_enable->interactable = false;
        TutorialManager::instance->OnAllDone.Subscribe(
            this, [this] { btn_enable->interactable = btn_free->interactable = true; });
    }
    SetTexts();
}

void UIShopContent::FrameStep() {
    if (isOpen && isFree) btn_free->interactable = RewardedManager::isRewardedReady;
}

bool UIShopContent::CheckUpdateAvailable() const {
    return !IsAtMaximum() && Purse::CanPay(GetUpgradeCost());
}

void UIShopContent::Buy() {
    // The gold may have gone elsewhere since the button was put up.
    if (IsAtMaximum() || !Purse::Pay(GetUpgradeCost())) return SetButtons();
    // The gold is taken before this, while `GetUpgradeCost` still speaks of the old level. The
    // report has to come before `UpdateProgress`, which overwrites the old info.
    UpgradeLevel();
    ReportPurchase();
    UpdateProgress();
    OnUpgrade.Raise();
    OnBuyEvent.Raise();
    Celebrate();
    AfterUpgrade(Payment::Gold);
}

void UIShopContent::WatchAd() {
    RewardedManager::WatchRewardAd("ad_upgrade_" + type, {this, &UIShopContent::UpgradeForAd});
}

void UIShopContent::UpgradeForAd() {
    // The level may have reached the maximum while the ad ran.
    if (IsAtMaximum()) return;
    UpgradeLevel();
    OnUpgrade.Raise();
    UpdateProgress();
    Celebrate();
    AfterUpgrade(Payment::Ad);
}

void UIShopContent::Celebrate() const {
    UIShopManager::PlayUpgradeSound();
    // Ends a punch still running, so that the new one starts from the icon's normal size.
    tween::Complete(icon->GetObject());
    tween::PunchScale(icon->GetObject(), Vec3::One() * kIconPunch, kIconPunchSeconds);
}

void UIShopContent::UpdateProgress() {
    // The price is asked for at the maximum too, so a subclass needs an answer there.
    txt_cost->text = txt_freeCost->text = txt_disableCost->text = KiloFormat(GetUpgradeCost());
    txt_level->text = Concat(GetLevel(), "/", GetMaxLevel());
    SetInfo();

    const TierProgress shown = TierProgress::Of(GetLevel(), TierSize());
    tween::Complete(*progress);
    tween::FillAmount(*progress, shown.fill, kBarSeconds)
        .SetEase(Ease::InExpo)
        .SetUnscaled(IsBarUnscaled())
        .OnComplete(this, [this, tier = shown.tier] {
            // The colour changes only when the bar has arrived: from level 5 to 6 it first sinks
            // from 1 to 0.2 in the old colour.
            if (!TierColors().TierColors.empty()) progress->color = TierColors().TierColor(tier);
        });
    Start(SetButtonsNextFrame());
}

Sequence UIShopContent::SetButtonsNextFrame() {
    co_await NextFrame();
    SetButtons();
}

void UIShopContent::SetInfo() {
    txt_value->text = DescribeValue(0);
    txt_info->text.clear();
    if (IsAtMaximum()) return;
    txt_value->text += Localize("shop_next_value", DescribeValue(1));
    txt_info->text = "+" + DescribeGain();
}

void UIShopContent::SetButtons() {
    const bool isAffordable = CheckUpdateAvailable();
    // At level 3 of 10, with 400 gold and a price of 500, `isAffordable` is false and `isTooDear`
    // true, so the ad button shows, or the disabled one in review mode.
    const bool isTooDear = !isAffordable && !IsAtMaximum();
    isFree = isTooDear && !RemoteData::REVIEW_MODE;
    btn_max->GetObject().SetActive(IsAtMaximum());
    btn_enable->GetObject().SetActive(isAffordable);
    btn_free->GetObject().SetActive(isFree);
    btn_disable->GetObject().SetActive(isTooDear && !isFree);
    if (isAffordable) btn_enable->interactable = IsBuyingAllowed();
}

}  // namespace game
