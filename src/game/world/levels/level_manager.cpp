/*
 * Chooses between the bonus dungeon, the current level and the tutorial, and builds the choice.
 * The level and the tutorial share PlaceMap, which sets the town and map, and OpenLevel, which
 * bakes navigation, starts spawning and reports the start a frame later. The dungeon takes neither
 * path and starts its own rooms.
 */
#include "game/world/levels/level_manager.h"

#include "engine/navigation/nav_surface.h"
#include "game/combat/enemies/enemy_type.h"
#include "game/foundation/data/level_list.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/concat.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/services/event_manager.h"
#include "game/services/krv_ad_manager.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/levels/mansion.h"
#include "game/world/town/town.h"

namespace game {

REGISTER_COMPONENT(LevelManager);

namespace {

const LongLevelData& EntryOf(const LevelList& list, int level) {
    // Levels past the end wrap around: with 10 entries, level 12 uses entry 2, and a negative
    // level uses entry 0. The list must not be empty, since its size is the divisor.
    return list.levels.at(size_t(std::max(level, 0)) % list.levels.size());
}

}  // namespace

void LevelManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, levelList, bonusDungeon, dungeonTown);
}

void LevelManager::BeginInstantiateLevel() {
    // Checked first, because a trip to the dungeon loads this same scene. The flag is still up
    // here; the observer lowers it later in ResumeTrip.
    if (BonusLevelObserver::IsGoBonusLevel) {
        BonusLevel();
    } else if (TutorialManager::KillEnemy()) {
        InitializeLevel();
    } else {
        TutorialInitialize();
    }
}

int LevelManager::GetLevelCount() const {
    return int(levelList->levels.size());
}

EnemyType LevelManager::GetLevelBoss() const {
    return EntryOf(*levelList, DataManager::CurrentLevel() + 1).boss;
}

void LevelManager::InitializeLevel() {
    PlaceMap(LevelType::Normal, EntryOf(*levelList, DataManager::CurrentLevel()).levelName);
}

void LevelManager::TutorialInitialize() {
    PlaceMap(LevelType::Tutorial, levelList->tutorialLevel);
}

void LevelManager::BonusLevel() {
    currentLevelType = LevelType::Bonus;
    bonusDungeon.Instantiate()->BakeNavigation();
}

void LevelManager::PlaceMap(LevelType type, const std::string& name) {
    currentLevelType = type;
    const Handle<Town> town = dungeonTown.Instantiate();
    GamePlayManager::Instance->startPos1 = town->startPos;
    GamePlayManager::Instance->startPos2 = town->startPos2;
    // The map has to hang under the town's surface, so the town is created first and searched for
    // it.
    mansionParent = &town->NeedComponentInChildren<NavSurface>().GetObject();
    currentMansion = Template<Mansion>("Levels/Curved/FixedMaps/" + name).Instantiate(mansionParent);
    // Also runs on the way back from the dungeon, where BonusLevelObserver puts the packed vendor
    // boosts back afterwards.
    RewardedManager::ResetVendorRewards(false);
    Start(OpenLevel());
}

Sequence LevelManager::OpenLevel() {
    // The spawners and timers enter their rooms on their first frame.
    co_await NextFrame();
    // Baked before spawning, so enemies find navigation in place when they appear.
    currentMansion->BakeNavigation();
    currentMansion->StartSpawn();

    const int level = DataManager::CurrentLevel();
    // The tutorial reports the bare number, other maps a name such as Level_12. The banner is left
    // out of the tutorial.
    if (IsLevelType(LevelType::Tutorial)) {
        EventManager::SendProgressionEvent(std::to_string(level), EventManager::GameStatus::start);
        KRVAnalysis::LogEvent(UplEventConstTable::onGuideLevel);
    } else {
        EventManager::SendProgressionEvent(Concat("Level_", level), EventManager::GameStatus::start);
        KRVAnalysis::LogEvent(UplEventConstTable::gt_start_play.Format(level));
        KRVAdManager::ShowBanner();
    }
}

}  // namespace game
