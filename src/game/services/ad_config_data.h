// The channel that the host reported and the ad settings of the cloud-control document, kept in memory for the run.
//
//     {"list1": ["channel", ...], "list2": [...],
//      "control1": {"adConfig": [{"name": "interGap", "param": "30"}, ...]}, "control2": {...}}
#pragma once

#include "game/services/sdk_table_scene.h"

namespace game {

struct ADData {
    void Reset();
    // Takes the control block that the channel selects. Gives what is wrong with the document, if anything; the
    // settings that came before the fault stay stored.
    std::optional<std::string> ReadCloudControlConfig(const Json& document, GamingPlatformType platform);

    float InterGap = 0, InterDelay = 0;
    bool InterIsOn = false, HasBanner = false, HasRealName = false;
    // The conversion milestones for KRVAction.
    Json EventConfig;
};

struct ADConfigData {
    static ADConfigData& Instance();

    std::string ChannelName;
    ADData AdData;
};

}  // namespace game
