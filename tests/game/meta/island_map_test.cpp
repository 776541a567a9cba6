/*
 * Moves about the island map and its panels by touch and checks what is shown, what is saved and
 * which level starts. Visit stores the current and the highest level and then launches the map, so
 * values that a test wants the map to find must be saved before it. Swipes change only the island
 * in view; the level changes when an open island is selected. Boosts, shop, chests, experience and
 * rivals are tested on their own afterwards.
 */
#include "engine/storage/saved_values.h"
#include "engine/ui/widgets.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/foundation/data/level_list.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved_date.h"
#include "game/meta/map/meta_enenmy_holder.h"
#include "game/meta/map/meta_island.h"
#include "game/meta/map/meta_island_manager.h"
#include "game/meta/meta_data.h"
#include "game/meta/panels/player_level.h"
#include "game/meta/panels/timed_chests.h"
#include "game/meta/user_data_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class IslandMap : public GameTest {
protected:
    // The tutorials are marked as done before the launch, so that none of them gets in the way of
    // the taps.
    void Visit(int level, int highest) {
        SavedValues::SetInt("PlayerLevel", level);
        SavedValues::SetInt("MaxOpenedMapXyz", highest);
        for (const char* tutorial : {"KillEnemy", "IsBoosStartTutorialDone", "IsAnyTaskClaimedBefore", "IsPVPBefore"})
            SavedValues::SetInt(tutorial, 1);
        Launch("MetaScene");
        Play("wait 0.5");
    }
    // A positive distance drags down and brings a higher island into view, a negative one a lower
    // island. Each swipe moves by one island at most.
    void Swipe(int pixelsDown) {
        Play(fmt::format("press 270 400 \n drag 270 {} \n lift \n wait 0.3", 400 + pixelsDown));
    }
    static int InView() { return MetaIslandManager::Instance->CurrentIslandOnScreenIndex; }
    static std::string TextOf(std::string_view path) { return SceneRoot().Find(path)->GetComponent<Text>()->text; }
};

TEST_F(IslandMap, SwipesReachOneLockedIslandAndOnlySelectingChangesTheLevel) {
    Visit(1, 1);
    // The map is not open yet, so this swipe must change nothing.
    Swipe(60);
    EXPECT_EQ(InView(), 1);

    Play("tap MapButton \n wait 0.5 \n expect hidden StartButton");
    Swipe(60);
    Swipe(60);
    // Two swipes from island 1 reach only 2, as the view stops at the first locked island.
    EXPECT_EQ(InView(), 2);
    // Selecting a locked island leaves the map open and the saved level as it was.
    Play("tap SelectButton \n wait 0.5 \n expect shown SelectButton \n expect saved PlayerLevel = 1");

    // One swipe more than the two needed to get from 2 to 0, so the lower end is tested too.
    for (int i = 0; i < 3; ++i) Swipe(-60);
    Play("tap SelectButton \n wait 0.5 \n expect shown StartButton \n expect saved PlayerLevel = 0");
    // Going back to a lower level does not take away the highest one reached.
    EXPECT_EQ(DataManager::MaxOpenedMap(), 1);
    // Selecting has closed the map, so swipes are ignored again.
    Swipe(60);
    EXPECT_EQ(InView(), 0);
}

// The monkey may leave the islands on view at the locked one, where nothing but a swipe back helps.
TEST_F(IslandMap, TheBotPicksAnIslandWhereverTheViewWasLeft) {
    Visit(1, 1);
    Play("tap MapButton \n wait 0.5");
    Swipe(60);
    Swipe(60);
    ASSERT_EQ(InView(), 2);
    Play("autoplay until scene GameScene within 30");
    // The bot has to leave the locked island and start the one that is open.
    EXPECT_EQ(DataManager::CurrentLevel(), 1);
}

TEST_F(IslandMap, EveryBossStandsOnItsIslandAndALevelBeyondTheHighestWorks) {
    // The third island of the second lap, with the four beyond it in sight.
    const int level = int(Asset<LevelList>::Load("LevelList")->levels.size()) + 2;
    Visit(level, 0);
    const auto& islands = MetaIslandManager::Instance->SpawnedIslands;
    // Islands 0 to level are level + 1, and the four beyond them make level + 5.
    ASSERT_EQ(islands.size(), size_t(level) + 5);
    for (MetaIsland* island : islands) {
        island->SpawnBoss();
        ASSERT_TRUE(island->CreatedBoss) << island->Index;
    }
    // The bosses repeat with each lap, so the third island of the second lap has the boss of index
    // 2.
    EXPECT_EQ(islands[level]->CreatedBoss->Name(), islands[2]->CreatedBoss->Name());
}

TEST_F(IslandMap, ABossWithoutARecordOrAModelKeepsItsPlaceAndLeavesItsIslandBare) {
    Visit(1, 1);
    MetaEnenmyHolder& holder = *MetaEnenmyHolder::instance;
    const size_t known = holder.EnemyPrefabHandlers.size();
    EnemyData stray;
    stray.isBoss = true;
    stray.resourceName = "strayBoss";
    // A null record adds an empty entry without an error, while the stray one names a model that
    // can't be found and reports it once.
    holder.SetEnemyPrefab(nullptr);
    holder.SetEnemyPrefab(&stray);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("strayBoss")));
    // Both must get an entry even without a model, as leaving one out would shift every entry
    // added after it.
    ASSERT_EQ(holder.EnemyPrefabHandlers.size(), known + 2);
    EXPECT_FALSE(holder.EnemyPrefabHandlers[known].EnemyPrefab || holder.EnemyPrefabHandlers[known + 1].EnemyPrefab);

    // Placed far from the map's own islands, so that it does not mix with them.
    const Handle<MetaIsland> island = MetaIslandManager::Instance->metaIsland.Instantiate(Vec3{0, 0, -500});
    island->Index = 1;
    island->AddBossData(holder.EnemyPrefabHandlers.back().EnemyPrefab);
    island->SelecIsland();
    StepSeconds(1);
    EXPECT_FALSE(island->CreatedBoss);
    // A missing boss must not keep the island from being selected.
    EXPECT_EQ(DataManager::CurrentLevel(), 1);
}

TEST_F(IslandMap, AWatchedAdBoostsTheRun) {
    // A boost left from an earlier run is set on purpose, and opening the map must clear it.
    MetaData::IsBoostedStart = true;
    Visit(3, 3);
    EXPECT_FALSE(MetaData::IsBoostedStart);
    Play(
        "tap BoostButton \n until scene GameScene within 5 \n expect event map_ui_attack_upgrade \n expect event "
        "start_level_with_ad");
    EXPECT_TRUE(MetaData::IsBoostedStart);
    // The flag is static and outlives the test, so it is put back for the next one.
    MetaData::IsBoostedStart = false;
}

TEST_F(IslandMap, ASkippedAdLeavesOnlyThePlainStart) {
    Visit(3, 3);
    // Four seconds leave time for the skipped ad to end. The map must still be there, with the
    // boost no longer offered.
    Play("ads skip \n tap BoostButton \n wait 4 \n expect scene MetaScene \n expect hidden BoostButton");
    Play("tap StartButton \n until scene GameScene within 1 \n expect event map_ui_select_3");
    EXPECT_FALSE(MetaData::IsBoostedStart);
}

TEST_F(IslandMap, PanelsWorkWithoutTheTaskButtonAndTheShopPaysOnlyForAWholeAd) {
    Visit(0, 0);
    // The steps build on each other: the skipped ad must leave the gold at zero, so that any gold
    // seen after the watched one comes from that ad alone.
    Play(R"(expect hidden TaskButton
            tap ShopButton
            wait 0.5
            ads skip
            tap WatchForGold
            wait 4
            expect saved Currency = 0
            ads watch
            tap WatchForGold
            until saved Currency > 0 within 5
            wait 1.1
            tap ShopWindow/Close
            wait 0.5
            tap SettingsButton
            wait 0.5
            tap Settings/Sound/On
            expect saved Sound = 0
            tap Settings/Window/Close
            wait 0.5
            expect shown StartButton
            expect hidden ChestBar)");
    EXPECT_EQ(TextOf("TopBar/Gold/Label"), std::to_string(int(DataManager::Currency())));
    // No panel may leave the game's time stopped once it is closed.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(IslandMap, ASavedChestCountsDownAndIsClaimedForNothing) {
    // Cell 0 has a type but no saved time, so its chest is ready at once. 77 is not a chest type,
    // and cell 1 must show as empty.
    SavedValues::SetInt("chestTypeKey0", int(ChestType::Rare));
    SavedValues::SetInt("chestTypeKey1", 77);
    Visit(0, 0);
    EXPECT_TRUE(IsShown("Cell1/Empty"));
    Play("tap Cell0/ClaimCell \n wait 0.6 \n expect saved chestTypeKey0 = -1");
    EXPECT_EQ(TextOf("ChestPopup/TitleText"), "Rare Chest");
    // Claiming this chest leaves the gold at zero.
    Play("tap ClaimPopup \n expect hidden ChestPopup \n expect saved Currency = 0");

    ChestCanvas& panel = *FindInScene<ChestCanvas>();
    panel.ChestCells[0]->SetChestData(panel.ChestDatas[int(ChestType::Legendary)], &panel);
    Step();
    // Two hours less the frame just passed. Hours are shown as minutes, hence 119.
    EXPECT_EQ(TextOf("Cell0/Timer"), "119M 59S");
    Play("expect hidden Cell0/ClaimCell \n clock +2 \n wait 0.1 \n expect shown Cell0/ClaimCell");
}

// A single gain must pass through several levels in one go: 252 points end at level 2 with the bar
// half full.
TEST_F(IslandMap, OneGainOfExperienceBuysAllItsLevelsAtTheOldPrice) {
    Visit(0, 0);
    FindInScene<MetaExperianceBar>()->levelData->GainExperiance(252);
    StepSeconds(1.1f);
    EXPECT_EQ(PlayerLevelData::Level(), 2);
    EXPECT_EQ(TextOf("PlayerLevel/Bar/Label"), "%50.0");
}

TEST_F(IslandMap, RivalsGetEveryNameOnceAndFlagsAreFoundInEitherCase) {
    Launch();
    UserDataManager& rivals = *UserDataManager::instance;
    std::vector<std::string> names(rivals.PlayerNameList.size());
    // As many draws as there are names, so the permutation check fails on any repeated or skipped
    // name.
    for (std::string& name : names) name = rivals.GetRandomName();
    EXPECT_TRUE(std::ranges::is_permutation(names, rivals.PlayerNameList));
    // With all names given out, a further draw must still return one.
    EXPECT_FALSE(rivals.GetRandomName().empty());
    EXPECT_EQ(rivals.GetFlagByCode("cn").CountryCode, "CN");
    // An unknown code still gets a flag to show, not an empty picture.
    EXPECT_TRUE(rivals.GetFlagByCode("no such place").FlagSprite);
}

}  // namespace
}  // namespace game
