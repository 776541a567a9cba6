// The level's clock for archers. They shoot in groups, each group in one frame of its period, and a marker on the
// ground shows where that volley is aimed.
#pragma once

#include "game/prelude.h"

namespace game {

struct CrowdGroup {
    // The group's period.
    float totalTime = 0;
    Handle<Object> targetIndicator;
    float currentTime = 0;
    float currentIndicatorTime = 0;
    // No volley has been released in the current window yet.
    bool isFirst = true;
};

class CrowdManager : public Component {
public:
    static inline Handle<CrowdManager> instance;

    void Describe(Fields& fields) override;
    // A second one removes itself.
    void CreationStep() override;
    void FrameStep() override;

    // The next group, round robin from 1 on.
    int Register();
    // Whether a group may shoot in this frame.
    bool GetTime(int groupIndex);

    Template<> targetIndicator;
    int groupCount = 1;
    // The periods of the last group and of the first.
    float maxDelay = 0;
    float minDelay = 0;
    std::vector<CrowdGroup> crowdGroups;

private:
    int index_ = 0;
};

}  // namespace game
