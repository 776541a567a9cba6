/*
 * Fills the scene with achievements and passes kills on to the hunts. General goals are copied
 * from their templates as they are; hunts come from a single template, one for each enemy type and
 * boss type that the DailyTaskManager lists. The goals listen for most events themselves, but a
 * hunt counts only what RelayKill hands it.
 */
#include "game/meta/goals/achievement_manager.h"

#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/meta/goals/achievements.h"
#include "game/meta/goals/daily_task_manager.h"
#include "game/meta/prizes/ui_prize_gold.h"

namespace game {

REGISTER_COMPONENT(AchievementManager);

void AchievementManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, AchievementBases, specificEnemyAchievementBase);
}

void AchievementManager::CreationStep() {
    ClaimInstance(instance, this);
}

void AchievementManager::FirstFrameStep() {
    // A frame later, when the goals that count gold are listening. A chest of the first island owes gold too.
    After(0, UIPrizeGold::PayArrears);
    // Ends here before the first win, with the arrears already queued above.
    if (DataManager::MaxOpenedMap() <= 0) return;
    for (const auto& kind : AchievementBases) ActiveAchievementBases.push_back(kind.Instantiate(&GetObject()));

    const auto addHunt = [this](EnemyType type, bool isBoss) {
        const Handle<KillSpecificAchievement> hunt = specificEnemyAchievementBase.Instantiate(&GetObject());
        // Sets the word that the save key is built from, so it must come before the hunt first
        // reads its count or tier.
        hunt->SetSubject(type, isBoss);
        killSpecificAchievements_.push_back(hunt);
        // Listed twice: here for CheckDone, above so that RelayKill can reach SetProgress without
        // a cast.
        ActiveAchievementBases.emplace_back(hunt);
    };
    for (const EnemyType type : DailyTaskManager::instance->taskEnemies) addHunt(type, false);
    for (const EnemyType type : DailyTaskManager::instance->taskBosses) addHunt(type, true);
    if (EnemyHolderBase::instance)
        EnemyHolderBase::instance->OnEnemyDieEvent.Subscribe(this, &AchievementManager::RelayKill);
}

bool AchievementManager::CheckDone() const {
    return std::ranges::any_of(ActiveAchievementBases, [](const AchievementBase* goal) { return goal->isTaskDone; });
}

void AchievementManager::RelayKill(const DeathData& death) {
    // The hunts don't ask who made the kill, so this is their only filter for it.
    if (!death.isKillByPlayer) return;
    for (KillSpecificAchievement* hunt : killSpecificAchievements_) hunt->SetProgress(death);
}

}  // namespace game
