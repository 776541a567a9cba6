/*
 * Keeps one timer for each group and opens a short shooting window when its period runs out.
 * FrameStep moves the timers and closes windows, while GetTime answers archers and places the
 * marker. Groups are built in CreationStep, so Register's numbers index crowdGroups.
 */
#include "game/combat/enemies/ai/crowd_manager.h"

#include "game/combat/characters/player/player.h"
#include "game/foundation/utilities/singleton.h"

namespace game {
namespace {

constexpr float kMarkerSeconds = 2;

}  // namespace

REGISTER_COMPONENT(CrowdManager);

void CrowdManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, targetIndicator, groupCount, maxDelay, minDelay);
    if (groupCount < 1) fields.Fail("archers need at least one group");
}

void CrowdManager::CreationStep() {
    if (!ClaimInstance(instance, this, Duplicate::RemoveComponent)) return;
    for (int i = 0; i < groupCount; ++i) {
        // Periods are spread evenly: three groups between 1 and 3 seconds get 1, 2 and 3.
        const float period = Lerp(minDelay, maxDelay, InverseLerp(0, float(groupCount - 1), float(i)));
        crowdGroups.push_back({period, targetIndicator.Instantiate(&GetObject())});
        crowdGroups.back().targetIndicator->SetActive(false);
    }
}

void CrowdManager::FrameStep() {
    for (CrowdGroup& group : crowdGroups) {
        group.currentTime += Time::Delta();
        group.currentIndicatorTime += Time::Delta();
        // The window lasts a frame at a steady rate: with period 1 and delta 0.02, 1.01 is open
        // and 1.03 restarts. A zero delta must not close it.
        if (Time::Delta() > 0 && group.currentTime > group.totalTime + Time::Delta()) {
            // Later groups restart from the first group's clock, which this loop has already
            // moved.
            group.currentTime = &group == &crowdGroups.front() ? 0 : crowdGroups.front().currentTime;
            group.isFirst = true;
        }
        if (group.currentIndicatorTime > kMarkerSeconds) group.targetIndicator->SetActive(false);
    }
}

int CrowdManager::Register() {
    index_ = (index_ + 1) % groupCount;
    return index_;
}

bool CrowdManager::GetTime(int groupIndex) {
    CrowdGroup& group = crowdGroups.at(groupIndex);
    if (group.currentTime <= group.totalTime) return false;
    // The first archer to ask places the marker; others in the same window still get true.
    if (std::exchange(group.isFirst, false) && Player::Instance) {
        group.currentIndicatorTime = 0;
        group.targetIndicator->SetPosition(Player::Instance->indicator->Position());
        group.targetIndicator->SetActive(true);
    }
    return true;
}

}  // namespace game
