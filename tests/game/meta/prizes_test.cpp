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
    void Enter(const std::string& scene) {
        DataManager::SetCurrentLevel(1);
        SavedValues::SetInt("IsAnyTaskClaimedBefore", 1);
        Launch(scene);
        Step(10);
    }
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
    EXPECT_FALSE(Chest::IsRewardsClaimed());
    LoadScene("MetaScene");
    Step();
    EXPECT_FLOAT_EQ(DataManager::Currency(), prize);
    EXPECT_TRUE(Chest::IsRewardsClaimed());
}

TEST_F(Prizes, OnlyAWholeAdTriplesAndASecondOpeningPaysOnce) {
    Enter("GameScene");
    OpenChest(nullptr);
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
