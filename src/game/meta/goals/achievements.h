// The achievements that other code feeds. Those that listen for themselves are known only to content, and are in
// achievements.cpp.
#pragma once

#include "game/combat/enemies/enemy_type.h"
#include "game/meta/goals/achievement_base.h"

namespace game {

class UseSkillAchievement : public AchievementBase {
public:
    // Empty before the first level has been won, and in the arena.
    static inline Handle<UseSkillAchievement> instance;

    UseSkillAchievement() : AchievementBase({"UseSkill", "use_skill", UplEventConstTable::achievementask_12, 15, 26}) {}
    void CreationStep() override;
    void SetProgress() { Advance(); }
};

class CompleteDailyTaskAchievement : public AchievementBase {
public:
    CompleteDailyTaskAchievement()
        : AchievementBase({"CompleteDailyTask", "daily_task", UplEventConstTable::achievementask_3, 6}) {}
    void SetProgress() { Advance(); }
};

// The manager makes one for each listed kind, and hands it the player's kills.
class KillSpecificAchievement : public AchievementBase {
public:
    KillSpecificAchievement() : AchievementBase(KindFor({}, false)) {}

    void SetSubject(EnemyType enemyType, bool isBoss);
    void SetProgress(const DeathData& death);
    std::string GetText() const override;
    Sprite GetIcon() const override;

private:
    static Kind KindFor(EnemyType enemyType, bool isBoss);

    EnemyType enemyType_{};
    bool isBoss_ = false;
};

}  // namespace game
