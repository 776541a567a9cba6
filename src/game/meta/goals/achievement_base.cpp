/*
 * Works out an achievement's tier, target and prize from what the save holds: a running count and
 * the number of tiers claimed. Nothing is cached but isTaskDone.
 */
#include "game/meta/goals/achievement_base.h"

#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/saved.h"

namespace game {

void AchievementBase::Describe(Fields& fields) {
    Goal::Describe(fields);
    BIND_FIELDS(fields, achievementPrizeList, startLevel, maxLevel);
    // The heading of a complete one shows the entry after its last tier.
    if (!achievementPrizeList || std::ssize(achievementPrizeList->targets) <= startLevel + maxLevel) {
        // With the default 0 and 5, five targets fail and six pass.
        fields.Fail("needs more than startLevel + maxLevel targets");
    }
}

void AchievementBase::FirstFrameStep() {
    // Comes before the check, since a goal may set its count while it subscribes, as
    // FinishLevelAchievement does.
    SubscribeTask();
    isTaskDone = CheckTask();
}

int AchievementBase::level() const {
    // The clamp keeps GetTarget inside the list even if the saved tier is out of range.
    return std::clamp(SavedInt(CountKey() + "_Level").Get(), 0, maxLevel);
}

void AchievementBase::SetLevel(int value) const {
    SavedInt(CountKey() + "_Level").Set(value);
}

float AchievementBase::prize() const {
    // Tiers 0, 1 and 2 ask the balance for entries 0, 2 and 4.
    return Balance().GetPrizeAchievement(2 * level());
}

float AchievementBase::GetTarget() const {
    return float(achievementPrizeList->targets.at(startLevel + level()));
}

std::string AchievementBase::GetText() const {
    return Heading(GetTarget() == 1 ? kind_.singularHeadingNumber : kind_.headingNumber, GetTarget());
}

void AchievementBase::RewardsTaskUpload() const {
    LogInfo("领取奖励上传埋点");
    Goal::RewardsTaskUpload();
}

}  // namespace game
