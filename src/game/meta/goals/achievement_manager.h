// Makes the scene's achievements, once the first level has been won, and hands the player's kills to those that count
// one kind of enemy. The kinds are listed in the DailyTaskManager.
#pragma once

#include "game/prelude.h"

namespace game {

class AchievementBase;
class KillSpecificAchievement;
struct DeathData;

class AchievementManager : public Component {
public:
    static inline Handle<AchievementManager> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    // Some tier can be claimed.
    bool CheckDone() const;

    std::vector<Template<AchievementBase>> AchievementBases;
    Template<KillSpecificAchievement> specificEnemyAchievementBase;
    std::vector<Handle<AchievementBase>> ActiveAchievementBases;

private:
    void RelayKill(const DeathData& death);

    std::vector<Handle<KillSpecificAchievement>> killSpecificAchievements_;
};

}  // namespace game
