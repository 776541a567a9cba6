// The ad facade that game code calls. Every request is answered later, between frames, and every ending lets go of the
// ads' pause; a page that pauses the game as well keeps it paused. One of the persistent services.
#pragma once

#include "game/prelude.h"

namespace game {

class SDKWrapper : public Component {
public:
    static inline Handle<SDKWrapper> Instance;
    static inline bool isBannerActive = false;

    void CreationStep() override;

    // Holds or lets go of the pause of all ads, which outlives whoever asked for one.
    static void PauseForAd(bool isPaused);

    // The caller pauses and mutes. An ad that earns nothing runs `skippedAction` and then `failedAction`.
    static void ShowRewarded(const std::string& placementName, Callback finishedAction, Callback skippedAction = {},
                             Callback failedAction = {});
    // Pauses and mutes until the ad closes. One that could not be shown closes too, so there is no failure to hear of.
    static void ShowInterstitial(Callback closeAction = {});

    static void BannerAdDelegate(bool isActive) { isBannerActive = isActive; }

private:
    Pause adPause_;
};

}  // namespace game
