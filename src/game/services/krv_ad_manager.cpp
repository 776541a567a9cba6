/*
 * Forwards ad requests to the host and matches its close notices to the callbacks kept here. A
 * Show call for a video or an interstitial stores its callback and then calls the host; the notice
 * handlers registered in CreationStep take the callback out and run it. A rewarded video or a
 * closed interstitial then gives PelkSdk a revenue record. FirstFrameStep asks for the debug
 * setting and starts the other services. The loading, banner and query methods pass straight
 * through and keep no state.
 */
#include "game/services/krv_ad_manager.h"

#include "engine/platform/platform.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/services/host_activity.h"
#include "game/services/krv_analysis.h"
#include "game/services/pelk_sdk.h"
#include "game/services/sdk_table_scene.h"
#include "game/services/server_switch.h"

namespace game {
namespace {

constexpr int kFirstLevelWithEndAd = 2;
constexpr int kFirstLevelWithRoomAd = 7;

// The host tells nothing of what an ad earned.
PelkSdk::AdInfo RevenueRecord() {
    PelkSdk::AdInfo record;
    // The figures go out as the text 0; only the type carries a real value.
    for (const char* key :
         {"id", "publisher_revenue", "currency", "country", "ecpm_level", "adsource_id", "adsource_price"}) {
        record.emplace_back(key, "0");
    }
    record.emplace_back("type", EnumName(SDKTableScene::gamingPlatformType()));
    return record;
}

}  // namespace

REGISTER_COMPONENT(KRVAdManager);

void KRVAdManager::CreationStep() {
    // A duplicate stops here, so that it does not handle the notices a second time.
    if (!ClaimPersistentInstance(Instance, this)) return;
    using HostActivity::kAdManager, HostActivity::Listen;
    Listen(*this, kAdManager, "Jave_Nodebug", [this](const std::string& text) { Jave_Nodebug(text); });
    Listen(*this, kAdManager, "OnRewardVideoClose", [this](const std::string& text) { OnRewardVideoClose(text); });
    Listen(*this, kAdManager, "OnInterstitialClose", [this](const std::string&) { OnInterstitialClose(); });
}

void KRVAdManager::FirstFrameStep() {
    if (Instance != this) return;
    // The debug setting comes back in the host's notice of the same name.
    HostActivity::Call("Jave_Nodebug");
    LoadGameLogic::InitPelksdk();
    LoadGameLogic::InitQS();
    KRVAnalysis::OnGameLog();
}

bool KRVAdManager::isPopInterAD(InterAdType interAdType) {
    const int level = DataManager::CurrentLevel();
    LogInfo("是否弹出插屏广告：Curlevel:{}", level);
    // At level 5, for example, InterAdType::level gives true and InterAdType::purge gives false.
    return level >= (interAdType == InterAdType::purge ? kFirstLevelWithRoomAd : kFirstLevelWithEndAd);
}

void KRVAdManager::ShowRewardVideo(RewardCallback callBack, Callback failedAction) {
    // Stored before the host is called, so that the close notice finds them. Both slots are
    // replaced together, so the failed action of an older request cannot run for this one.
    rewardVideoCallBack_ = std::move(callBack);
    failedAction_ = std::move(failedAction);
    Mydebug("vanta调用ShowRewardVideo");
    HostActivity::Call("ShowRewardVideo");
}

void KRVAdManager::ShowRewardVideo(RewardCallback callBack, const std::string& analyticsEvent) {
    ShowRewardVideo(std::move(callBack), Callback());
    // This counts the request, whether or not the video is then watched to its end.
    KRVAnalysis::LogEvent(analyticsEvent);
}

void KRVAdManager::ShowInterstitialVideo(Callback callBack) {
    interstitialCallBack_ = std::move(callBack);
    Mydebug("vanta调用ShowInterstitialVideo");
    HostActivity::Call("ShowInterstitial");
}

void KRVAdManager::ShowBanner() {
    HostActivity::Call("LoadBanner");
}

void KRVAdManager::HideBanner() {
    HostActivity::Call("HideBanner");
}

void KRVAdManager::LoadInterstitial() {
    HostActivity::Call("LoadInterstitial");
}

void KRVAdManager::LoadRewardVideo() {
    HostActivity::Call("LoadRewardVideo");
}

bool KRVAdManager::HasInterstitialVideo() {
    return HostActivity::Ask("HasInterstitial");
}

bool KRVAdManager::HasRewardVideo() {
    return HostActivity::Ask("HasRewardVideo");
}

void KRVAdManager::Btn_moreExciting() {
    HostActivity::Call("MareGame");
}

void KRVAdManager::ExitGame() {
    LogInfo("退出游戏");
    Platform::Quit();
}

void KRVAdManager::Jave_Nodebug(std::string_view isDebug) {
    isDebug_ = isDebug == "1";
}

void KRVAdManager::OnRewardVideoClose(std::string_view isReward) {
    // Both slots are emptied first, so that a callback may ask for the next ad.
    const RewardCallback callBack = std::exchange(rewardVideoCallBack_, {});
    const Callback failedAction = std::exchange(failedAction_, {});
    const bool isRewarded = isReward == "1";
    // The callback hears of either result, and the failed action runs in addition when there is no
    // reward. An unrewarded video gives no revenue record.
    if (callBack) callBack(isRewarded);
    if (isRewarded) {
        PelkSdk::OnReward(RevenueRecord());
    } else {
        failedAction();
    }
}

void KRVAdManager::OnInterstitialClose() {
    // The slot is emptied before the callback runs, so a request made inside the callback keeps
    // its own completion for the next close.
    std::exchange(interstitialCallBack_, {})();
    PelkSdk::OnInter(RevenueRecord());
}

void KRVAdManager::Mydebug(std::string_view text) const {
    // Silent until the host has reported "1".
    if (isDebug_) LogInfo("{}", text);
}

}  // namespace game
