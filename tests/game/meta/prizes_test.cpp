/*
 * Pays out prize gold and checks that the purse, the saved debt, the chest's claimed flag and the
 * completion callback agree. Enter prepares the save and launches a scene, OpenChest brings up the
 * reward panel, and the tests then let the coins land, change the scene or stop halfway through
 * the flight. They share one balance: what has landed plus what is saved as UnpaidPrizeGold has to
 * equal what was won.
 */
#include "engine/storage/saved_values.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/ui_manager_base.h"
#include "game/meta/prizes/ui_prize_gold.h"
#include "game/world/rooms/chest.h"
#include "game/world/world_test.h"

namespace game {
namespace {

class Prizes : public WorldTest {
protected:
    // Both values are saved before the launch, so that the scene already finds them when it
    // starts.
    void Enter(const std::string& scene) {
        DataManager::SetCurrentLevel(1);
        SavedValues::SetInt("IsAnyTaskClaimedBefore", 1);
        Launch(scene);
        Step(10);
    }
    // Opens the reward panel for a chest, or for none when it is null. The first tap must not
    // bring up ClaimChest yet, so a second one is needed before a test can claim or triple.
    void OpenChest(Chest* chest) {
        UIManagerBase::Instance->SetActiveChestReward(true, chest, {&session, [this] { ++completions; }});
        Play("wait 0.5 \n tap ChestButton \n expect hidden ClaimChest \n tap ChestButton \n wait 0.5");
    }
    static float ChestPrize() { return Balance().GetChestPrize(1); }

    int completions = 0;
};

TEST_F(Prizes, CoinsPayTheExactPrizeOneByOneAlsoWhilePaused) {
    Enter("MetaScene");
    Time::SetScale(0);
    int credits = 0;
    DataManager::OnCurrencyUpdate.Subscribe(&session, [&] { ++credits; });
    // Adds the number of credits so far, not 1. A single call after the sixth credit gives 6,
    // while the same call after the fifth would give 5.
    UIPrizeGold::Pay(100, *SceneRoot().Find("StartButton"), {&session, [&] { completions += credits; }});
    StepSeconds(1);
    EXPECT_EQ(DataManager::Currency(), 100);
    EXPECT_EQ(completions, 6);
    EXPECT_EQ(FindInScene<UIPrizeGold>(), nullptr);
}

TEST_F(Prizes, GoldInTheAirAndItsChestAreBothSettledWhenTheSceneEnds) {
    Enter("GameScene");
    const float prize = ChestPrize();
    OpenChest(FindInScene<Chest>(true));
    Play("tap ClaimChest \n until saved Currency > 0 within 1");
    // Some coins have landed and others have not, or the scene change below would prove nothing.
    ASSERT_LT(DataManager::Currency(), prize);
    LoadScene("MetaScene");
    Step();
    EXPECT_FLOAT_EQ(DataManager::Currency(), prize);
    EXPECT_TRUE(Chest::IsRewardsClaimed());
}

// A kill leaves what is saved at the end of a frame: with the first coins in the purse, the chest must be claimed and
// the rest owed, or the next launch would offer the chest again.
TEST_F(Prizes, AKillWhileTheCoinsFlyNeitherRepeatsNorLosesAPrize) {
    Enter("GameScene");
    const float prize = ChestPrize();
    // The round without a chest comes first, while no chest has been claimed, so that it can show
    // that such a prize leaves the flag alone.
    for (Chest* chest : {static_cast<Chest*>(nullptr), FindInScene<Chest>(true)}) {
        const float before = DataManager::Currency();
        OpenChest(chest);
        Play("tap ClaimChest");
        ASSERT_TRUE(StepUntil([&] { return DataManager::Currency() > before; }, 1));
        ASSERT_LT(DataManager::Currency(), before + prize);
        EXPECT_EQ(Chest::IsRewardsClaimed(), chest != nullptr);
        // With a prize of 50 of which 10 has landed, 40 must still be saved as owed.
        EXPECT_FLOAT_EQ(DataManager::Currency() + SavedValues::GetFloat("UnpaidPrizeGold"), before + prize);
        StepSeconds(2);
    }
    EXPECT_FLOAT_EQ(DataManager::Currency(), 2 * prize);
    EXPECT_EQ(SavedValues::GetFloat("UnpaidPrizeGold"), 0);

    // The first island's chest is claimed before any island is won.
    SavedValues::DeleteAll();
    SavedValues::SetFloat("UnpaidPrizeGold", 50);
    for (const char* scene : {"MetaScene", "GameScene"}) {
        // The first launch pays the 50 that is owed. The second must find the debt gone, or the
        // purse would hold 100.
        Launch(scene);
        Step(10);
        EXPECT_EQ(DataManager::Currency(), 50) << scene;
    }
}

// What is owed stays saved while the coins of another prize land, until the prize is paid.
TEST_F(Prizes, GoldOwedIsKeptWhileAnotherPrizeLands) {
    Enter("MetaScene");
    UIPrizeGold::PayClaimed(100, *SceneRoot().Find("StartButton"));
    UIPrizeGold::Owe(30);
    EXPECT_FLOAT_EQ(SavedValues::GetFloat("UnpaidPrizeGold"), 130);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(DataManager::Currency(), 100);
    EXPECT_FLOAT_EQ(SavedValues::GetFloat("UnpaidPrizeGold"), 30);

    UIPrizeGold::PayClaimed(30, *SceneRoot().Find("StartButton"));
    StepSeconds(2);
    EXPECT_FLOAT_EQ(DataManager::Currency(), 130);
    EXPECT_EQ(SavedValues::GetFloat("UnpaidPrizeGold"), 0);
}

TEST_F(Prizes, OnlyAWholeAdTriplesAndASecondOpeningPaysOnce) {
    Enter("GameScene");
    OpenChest(nullptr);
    // The skipped ad pays nothing and leaves the panel open for another try. The watched one pays
    // three prizes, and the plain claim below adds a fourth.
    Play("ads skip \n tap TripleChest \n wait 4 \n ads watch \n tap TripleChest \n wait 6");
    EXPECT_FLOAT_EQ(DataManager::Currency(), 3 * ChestPrize());

    OpenChest(nullptr);
    Play("tap ClaimChest \n wait 2");
    EXPECT_FLOAT_EQ(DataManager::Currency(), 4 * ChestPrize());
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(Chest::IsRewardsClaimed());
}

}  // namespace
}  // namespace game
