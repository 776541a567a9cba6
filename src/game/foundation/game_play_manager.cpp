/*
 * Sets up the scene's shared state at creation, choosing the balance table from the saved level,
 * and on leaving writes the result back to DataManager before the map loads.
 */
#include "game/foundation/game_play_manager.h"

#include "game/combat/enemies/enemy_data.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/world/levels/level_manager_base.h"

namespace game {
namespace {

constexpr int kLevelOfSecondStart = 4;

}  // namespace

REGISTER_COMPONENT(GamePlayManager);

void GamePlayManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, SkillScriptables, CurrentDifficultyData, difficultyHolders, startPos1, startPos2, CrossCam);
    BIND_FIELDS(fields, enemyNameData);
}

void GamePlayManager::CreationStep() {
    // A duplicate stops here, so it neither subscribes nor chooses a table.
    if (!ClaimInstance(Instance, this)) return;
    OnGameStart.Subscribe(this, [this] { isGameStart = true; });
    SetDifficulty();
}

void GamePlayManager::SetDifficulty() {
    const DifficultyHolder* best = nullptr;
    for (const DifficultyHolder& holder : difficultyHolders) {
        // The highest minimum that the level reaches wins, in whatever order the list stands: with
        // minimums 0, 5 and 10, level 7 takes 5. Of equal minimums the first stays.
        if (holder.minLevel <= DataManager::CurrentLevel() && (!best || holder.minLevel > best->minLevel))
            best = &holder;
    }
    // With no match, the table bound in the scene stays in force.
    if (best) CurrentDifficultyData = best->difficultyData;
}

void GamePlayManager::AddScore(int successPoint, int totalPoint) {
    SuccessPointCount += successPoint;
    TotalPointCount += totalPoint;
}

void GamePlayManager::LoadMainMenu(bool isWin) {
    if (RewardedManager::instance) {
        for (RewardButton* button : RewardedManager::instance->rewardButtons) button->SetIsLevelChanged(true);
    }
    // The play count below rises after a loss too; the level does not.
    if (isWin && LevelManagerBase::levelTypePul() == LevelType::Normal) {
        DataManager::SetCurrentLevel(DataManager::CurrentLevel() + 1);
    }
    DataManager::SetPlayerPlayCount(DataManager::PlayerPlayCount() + 1);
    LoadScene("MetaScene");
}

Vec3 GamePlayManager::GetStartPos() const {
    // Levels count from 0, so 3 still gives the first marker and 4 the second.
    const Object* marker = DataManager::MaxOpenedMap() < kLevelOfSecondStart ? startPos1 : startPos2;
    return marker ? marker->Position() : Vec3::Zero();
}

}  // namespace game
