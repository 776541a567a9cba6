/*
 * Shows ads through the ad manager and keeps the game's pause in step with them. Both kinds of ad
 * end in a completion callback that lets go of the one `adPause_` on the persistent instance. An
 * interstitial is also paused and muted from here, before it is requested.
 */
#include "game/services/sdk_wrapper.h"

#include "engine/audio/audio.h"
#include "game/foundation/utilities/singleton.h"
#include "game/services/krv_ad_manager.h"
#include "game/services/krv_analysis.h"

namespace game {

REGISTER_COMPONENT(SDKWrapper);

void SDKWrapper::CreationStep() {
    ClaimPersistentInstance(Instance, this, Duplicate::RemoveComponent);
}

void SDKWrapper::PauseForAd(bool isPaused) {
    if (Instance) Instance->adPause_.Set(isPaused);
}

void SDKWrapper::ShowRewarded(const std::string& placementName, Callback finishedAction, Callback skippedAction,
                              Callback failedAction) {
    KRVAnalysis::LogEvent(placementName);
    auto completion = [finishedAction, skippedAction](bool isRewarded) {
        // Let go first, so that the game's callback runs without the ads' pause; the second call
        // releases one that the callback took.
        PauseForAd(false);
        (isRewarded ? finishedAction : skippedAction)();
        PauseForAd(false);
    };
    KRVAdManager::Instance->ShowRewardVideo(completion, std::move(failedAction));
}

void SDKWrapper::ShowInterstitial(Callback closeAction) {
    KRVAdManager& ads = *KRVAdManager::Instance;
    Audio::SetListenerVolume(0);
    PauseForAd(true);
    auto completion = [closeAction] {
        closeAction();
        PauseForAd(false);
        Audio::SetListenerVolume(1);
    };
    ads.ShowInterstitialVideo({&ads, completion});
}

}  // namespace game
