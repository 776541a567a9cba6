// The ad facade that game code calls. Every request is answered later, between frames, and every ending leaves the
// time scale at 1. One of the persistent services.
#pragma once

#include "game/prelude.h"

namespace game {

class SDKWrapper : public Component {
public:
    static inline Handle<SDKWrapper> Instance;
    static inline bool isBannerActive = false;

    void CreationStep() override;

    // The caller pauses and mutes. An ad that earns nothing runs `skippedAction` and then `failedAction`.
    static void ShowRewarded(const std::string& placementName, Callback finishedAction, Callback skippedAction = {},
                             Callback failedAction = {});
    // Pauses and mutes until the ad closes. One that could not be shown closes too, so there is no failure to hear of.
    static void ShowInterstitial(Callback closeAction = {});

    static void BannerAdDelegate(bool isActive) { isBannerActive = isActive; }
};

}  // namespace game
