/*
 * Checks the services that a scene relies on: the balance table and its formulas, pooled sounds,
 * touches, object pools, singletons, and vector and grid helpers. The Foundation fixture puts a
 * prepared scene in place before the test body, and Holder adds sound holders to it. A test then
 * calls a service directly, moves the frames on with Step or StepSeconds, and reads the result
 * from the service or the scene. Sound sources are shared between holders, so several sound tests
 * use two holders to see whether one disturbs the other.
 */
#include "engine/input/input.h"
#include "game/foundation/audio/audio_source_pooling.h"
#include "game/foundation/audio/remove_all_components.h"
#include "game/foundation/audio/sound_data.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/touch_manager.h"
#include "game/foundation/utilities/grids.h"
#include "game/foundation/utilities/mono_singleton.h"
#include "game/foundation/utilities/object_pooling.h"
#include "game/foundation/utilities/pool_manager.h"
#include "game/foundation/utilities/vector_utils.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class Foundation : public SceneTest {
protected:
    // The tests below dereference the managers and the source pool without a null check, so the
    // scene has to stand before a test body runs.
    Foundation() { Template<>("Foundation/Scene").Instantiate(); }

    // Doubled braces are fmt's escape for single ones, so "footstep" gives {"components":
    // {"SoundHolder": {"soundData": "Sounds#footstep"}}}. The step lets the new object have a
    // frame before its holder is used. The reference is good for as long as the spawned object
    // lives.
    static SoundHolder& Holder(std::string_view sound) {
        Object& object =
            Spawn(fmt::format(R"({{"components": {{"SoundHolder": {{"soundData": "Sounds#{}"}}}}}})", sound));
        Step();
        return *object.GetComponent<SoundHolder>();
    }
};

using PlayManager = SceneTest;

// The holders are deliberately out of order. Level 1 reaches no minimum and keeps the 0 of
// CurrentDifficultyData, level 7 passes 3 and 6 and takes 6, and level 10 shows that a minimum
// counts as reached when equal. For level 3 two holders tie, and the earlier one wins, so the
// result is 3 and not -1.
TEST_F(PlayManager, TakesTheTableWithTheHighestMinimumReached) {
    for (const auto [level, table] : {std::pair{1, 0.f}, {3, 3.f}, {7, 6.f}, {10, 10.f}}) {
        // The level must be set before the spawn: the table is read right after it, with no step
        // in between.
        DataManager::SetCurrentLevel(level);
        Object& manager = Spawn(R"({"components": {"GamePlayManager": {"CurrentDifficultyData": {"swordBase": 0},
            "difficultyHolders": [{"minLevel": 6, "difficultyData": {"swordBase": 6}},
                                  {"minLevel": 10, "difficultyData": {"swordBase": 10}},
                                  {"minLevel": 3, "difficultyData": {"swordBase": 3}},
                                  {"minLevel": 3, "difficultyData": {"swordBase": -1}}]}}})");
        EXPECT_EQ(Balance().swordBase, table);
        // Removed at once, so that the next round's manager does not meet this one.
        DestroyNow(&manager);
    }
}

using WayToTheMap = GameTest;

TEST_F(WayToTheMap, NeedsNoBoostButtons) {
    Play("skip tutorial \n set PlayerLevel int 2 \n launch GameScene \n wait 1");
    // LoadMainMenu has to get through without this manager. Its argument true counts the level as
    // won here, which takes the saved level from 2 to 3.
    DestroyNow(RewardedManager::instance.Get());
    GamePlayManager::Instance->LoadMainMenu(true);
    Play("until scene MetaScene within 0.1");
    EXPECT_EQ(DataManager::CurrentLevel(), 3);
    EXPECT_EQ(DataManager::PlayerPlayCount(), 1);
}

TEST_F(Foundation, FormulasCountFromTheRightLevelAndStopAtTheirLimits) {
    const DifficultyData table{.swordBase = 10,
                               .swordPlayerMultiplier = 2,
                               .minAttackSpeedMultiplier = 1,
                               .maxAttackSpeedMultiplier = 2,
                               .soulConditionBase = 10,
                               .soulConditionMultiplier = 1.5f,
                               .maxSoulConditionLevel = 3,
                               .minDiff = 3,
                               .maxDiff = 1};
    const int top = UpgradeManager::instance->upgradeData->maxEquipmentUpgrade;
    // Level 3 is two steps above level 1: 10 * 2 * 2 = 40.
    EXPECT_EQ(table.GetArmor(3, ItemType::sword), 40);
    // Level 9 is held at the limit of 3, and here the steps count from zero: 10 * 1.5^3 = 33.75,
    // cut to 33.
    EXPECT_EQ(table.GetSoulCondition(9), 33);
    EXPECT_LT(table.GetAttackSpeed(top), 2);
    // The maximum is reached one level past the highest upgrade, and not before.
    EXPECT_EQ(table.GetAttackSpeed(top + 1), 2);
    // The level is drawn at random, hence the many rounds. For player level 2 the range runs from
    // 2 - 3 = -1, raised to 1, up to 2 + 1 = 3; at the top it may not pass the highest upgrade.
    for (int i = 0; i < 50; ++i) {
        EXPECT_THAT(table.GetPVPEnemyPlayerLevel(2), testing::AnyOf(1, 2, 3));
        EXPECT_LE(table.GetPVPEnemyPlayerLevel(top), top);
    }
}

TEST_F(Foundation, AGroupDropsSoundsWhileItRests) {
    SoundHolder& steps = Holder("footstep");
    steps.PlaySound();
    EXPECT_TRUE(steps.IsPlaying());
    // No time has passed since the first call, so this sound is dropped, and the holder then
    // reports that nothing is playing. After a second the group accepts sounds again.
    steps.PlaySound();
    EXPECT_FALSE(steps.IsPlaying());
    StepSeconds(1);
    steps.PlaySound();
    EXPECT_TRUE(steps.IsPlaying());
}

TEST_F(Foundation, AnOrderedSoundTakesItsClipsInTurnForAllItsHolders) {
    SoundHolder &left = Holder("sword_swing"), &right = Holder("sword_swing");
    const auto clips = left.soundData->clip.Variants();
    // With a single clip any order would pass.
    ASSERT_GE(clips.size(), 2u);
    std::vector<const AudioClip*> played;
    // One play more than there are clips, so the turn has to wrap round. The holders alternate,
    // which shows that the turn belongs to the sound and not to the holder.
    for (int i = 0; i <= std::ssize(clips); ++i) {
        SoundHolder& holder = i % 2 ? right : left;
        holder.PlaySound();
        played.push_back(holder.audioSource()->Clip());
    }
    // The turn may start anywhere. With three clips and a start at index 1, the expected order is
    // 1, 2, 0, 1.
    const size_t first = played[0] - clips.data();
    for (size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i], &clips[(first + i) % clips.size()]) << i;
}

TEST_F(Foundation, AHolderLetsGoOfASourceThatWentToAnotherSound) {
    SoundHolder &crowd = Holder("loop_crowd_walk"), &fire = Holder("loop_fire");
    crowd.PlaySound();
    crowd.FadeOutStopSound();
    FindInScene<AudioSourcePooling>()->StopAllSounds();
    fire.PlaySound();

    // The crowd's fade was still under way when its source was given back. Neither that fade nor
    // these two calls may reach the source that fire is using now, so fire must still play at full
    // volume half a second later.
    crowd.SetVolume(0);
    crowd.StopSound();
    StepSeconds(0.5f);
    ASSERT_TRUE(fire.IsPlaying());
    EXPECT_EQ(fire.audioSource()->volume, 1);
    crowd.PlaySound();
    EXPECT_NE(crowd.audioSource(), fire.audioSource());
    EXPECT_TRUE(crowd.IsPlaying());
}

// Golem carries two holders itself and Drake has one on a child, so removing one from each leaves
// 1 and 0. IsWork clears itself after the pass; the second step would otherwise take Golem's other
// holder too.
TEST_F(Foundation, ShowModelsLoseOneSoundEachOnce) {
    Object& stage = Spawn(R"({"components": {"RemoveAllComponents": {"Bosses": ["Golem", "Drake"]}}, "children": [
        {"name": "Golem", "components": {"SoundHolder": {}, "SoundHolder#2": {}}},
        {"name": "Drake", "children": [{"name": "Jaw", "components": {"SoundHolder": {}}}]}]})");
    Step();
    EXPECT_EQ(stage.GetComponentsInChildren<SoundHolder>().size(), 3u);
    stage.GetComponent<RemoveAllComponents>()->IsWork = true;
    Step(2);
    EXPECT_EQ(stage.Find("Golem")->GetComponentsInChildren<SoundHolder>().size(), 1u);
    EXPECT_EQ(stage.Find("Drake")->GetComponentsInChildren<SoundHolder>().size(), 0u);
    EXPECT_FALSE(stage.GetComponent<RemoveAllComponents>()->IsWork);
}

TEST_F(Foundation, SourcesGrowInBatchesAndTheSettingSilencesThem) {
    SoundHolder& fire = Holder("loop_fire");
    // Eleven sounds leave 20 sources in the pool and not 11, because it grows by a batch when it
    // runs out.
    for (int i = 0; i < 11; ++i) fire.PlaySound(true);
    EXPECT_EQ(FindInScene<AudioSourcePooling>()->Size(), 20);
    DataManager::SetIsSoundActive(false);
    fire.PlaySound(true);
    EXPECT_FALSE(fire.IsPlaying());
}

TEST_F(Foundation, AFingerLiftedWhileTrackingIsOffStillEndsOnce) {
    TouchManager& touches = *TouchManager::Instance;
    std::string heard;
    touches.onTouchBegan.Subscribe(&touches, [&] { heard += "began "; });
    touches.onTouchMoved.Subscribe(
        &touches, [&](const TouchInput& touch) { heard += fmt::format("{} ", touch.DeltaScreenPosition.x); });
    touches.onTouchEnded.Subscribe(&touches, [&] { heard += "ended"; });
    Input::Press(0, {100, 100});
    Step();
    Input::Drag(0, {110, 100});
    // The first step reports the move of 10, the second a finger at rest, which gives the 0 in the
    // expected text.
    Step(2);
    touches.isActive = false;
    // The lift falls in a stretch where no events are sent. It must be reported once tracking is
    // on again, and the three steps afterwards would reveal a second report.
    Input::Lift(0);
    Step(3);
    touches.isActive = true;
    Step(3);
    EXPECT_EQ(heard, "began 10 0 ended");
}

TEST_F(Foundation, PoolsReuseWhatWaitsAndGrowWhenEmpty) {
    const Template<> badge("UI/Badge");
    Object& shelf = Object::Create("Shelf");
    ObjectPooling<Component> pool(badge, &shelf, 2);
    Component* first = pool.GetObjectFromPool();
    pool.AddObjectToPool(first);
    // A returned object goes to the back of the queue, so this is the other of the two prepared
    // ones, and the next call gets first again. After that the pool is empty and has to make more.
    Destroy(pool.GetObjectFromPool()->GetObject());
    EXPECT_EQ(pool.GetObjectFromPool(), first);
    EXPECT_TRUE(pool.GetObjectFromPool()->IsLive());
    EXPECT_EQ(shelf.ChildCount(), 4);

    PoolManager byName;
    byName.SetUnits({badge, Template<>("UI/Card")});
    Object& card = byName.GetObjectFromPool(1);
    // The caller names no unit when giving an object back; the manager finds the right pool
    // itself, so the card comes out of unit 1 and not unit 0.
    byName.AddObjectToPool(card);
    EXPECT_NE(&byName.GetObjectFromPool(0), &card);
    EXPECT_EQ(&byName.GetObjectFromPool(1), &card);
}

TEST_F(Foundation, AMonoSingletonIsSetUpOnce) {
    struct Counter : MonoSingleton<Counter> {
        void Init() override { ++inits; }
        int inits = 0;
    };
    Object::Create("First").AddComponent<Counter>();
    Object::Create("Second").AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance()->inits, 1);
    EXPECT_EQ(FindAllInScene<Counter>().size(), 1u);
    // The second counter is removed and leaves one logged error, which is collected here.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

using Utilities = SceneTest;

TEST_F(Utilities, TurnsCounterClockwiseAndFallsBackWhereNoGroundIs) {
    EXPECT_NEAR(Distance(Rotate({1, 0}, 90), {0, 1}), 0, 1e-6f);
    // The expected value has four decimals, so the tolerance is wider than above.
    EXPECT_NEAR(Distance(Rotate({0, 1}, -45), {0.7071f, 0.7071f}), 0, 1e-4f);
    const Vec3 origin{3, 0, 4}, dir{0, 0, 2};
    // This scene has no ground to find. The first helper then returns the origin, the second the
    // origin plus dir at its full length, here (3, 0, 6).
    EXPECT_EQ(VectorUtils::GetRandomPos(origin, 5), origin);
    EXPECT_EQ(VectorUtils::GetRandomPosSourceDir(origin, dir, 5), origin + dir);
}

TEST(Grids, TurnAndFlatten) {
    const Grid<int> grid{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(RotateClockWise(grid), (Grid<int>{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(RotateCounterClockWise(grid), (Grid<int>{{3, 6}, {2, 5}, {1, 4}}));
    // The last row comes first in the flat form. Turning it back takes the width before the
    // height, here 3 columns and 2 rows.
    EXPECT_EQ(ConvertTo1Dimension(grid), (std::vector{4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(ConvertTo2Dimension(ConvertTo1Dimension(grid), 3, 2), grid);
}

}  // namespace
}  // namespace game
