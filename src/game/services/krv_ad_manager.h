// The bridge to the host's ads, behind SDKWrapper: it forwards requests, keeps the one pending completion of each kind
// of ad, and reports a revenue record when one closes. It also starts the other services. One of the persistent
// services.
#pragma once

#include "game/prelude.h"

namespace game {

enum class InterAdType { level, purge };

class KRVAdManager : public Component {
public:
    // May be called after its maker is gone: capture handles, not `this`.
    using RewardCallback = std::function<void(bool isRewarded)>;

    static inline Handle<KRVAdManager> Instance;

    void CreationStep() override;
    void FirstFrameStep() override;

    // Whether the player is far enough for an interstitial at a level's end, or after the first cleared room.
    static bool isPopInterAD(InterAdType interAdType);

    // A request replaces an unanswered one of its kind.
    void ShowRewardVideo(RewardCallback callBack, Callback failedAction);
    void ShowRewardVideo(RewardCallback callBack, const std::string& analyticsEvent);
    void ShowInterstitialVideo(Callback callBack);

    static void ShowBanner();
    static void HideBanner();
    static void LoadInterstitial();
    static void LoadRewardVideo();
    static bool HasInterstitialVideo();
    static bool HasRewardVideo();
    static void Btn_moreExciting();
    static void ExitGame();
    // In game time, and across scene changes.
    void delayCall(Callback callBack, float delay) { After(delay, std::move(callBack)); }

    // The host's notices.
    void Jave_Nodebug(std::string_view isDebug);
    void OnRewardVideoClose(std::string_view isReward);
    void OnInterstitialClose();

private:
    void Mydebug(std::string_view text) const;

    Callback interstitialCallBack_;
    RewardCallback rewardVideoCallBack_;
    Callback failedAction_;
    bool isDebug_ = false;
};

}  // namespace game
