// The front of the publisher's SDK. `Init` makes a persistent plug-in object, which holds this system's implementation
// from its first frame on; until then events are dropped.
#pragma once

#include "game/services/track_event.h"

namespace game {

class PelkSdk {
public:
    using OnInitDelegate = std::function<void(bool success, std::string_view error)>;
    using AdInfo = std::vector<std::pair<std::string, std::string>>;

    static constexpr char SdkVersion[] = "1.0.0";

    // A failure is reported inside the call, success after it.
    static void Init(const std::string& appId, const std::string& appKey, bool debug, OnInitDelegate onInit);
    static void Init(const std::string& appId, const std::string& appKey, OnInitDelegate onInit) {
        Init(appId, appKey, false, std::move(onInit));
    }
    static void Init(const std::string& appId, OnInitDelegate onInit) { Init(appId, {}, false, std::move(onInit)); }
    // Only for a real bool: a literal key would convert to one.
    static void Init(const std::string& appId, std::same_as<bool> auto debug, OnInitDelegate onInit) {
        Init(appId, {}, debug, std::move(onInit));
    }
    static bool isInit();

    static void Track(const TrackEvent& event);
    static void OnAd(const std::string& adName, const AdInfo& adInfo);
    static void OnReward(const AdInfo& adInfo) { OnAd("on_reward", adInfo); }
    static void OnInter(const AdInfo& adInfo) { OnAd("on_inter", adInfo); }
    static void OnSplash(const AdInfo& adInfo) { OnAd("on_splash", adInfo); }
    static void OnBanner(const AdInfo& adInfo) { OnAd("on_banner", adInfo); }
    static void OnNative(const AdInfo& adInfo) { OnAd("on_native", adInfo); }

    // Starts the publisher's own real-name check, whose outcome the game never hears.
    static void RealName();
    static std::string GetChannel();
    static void LogVersion();
};

}  // namespace game
