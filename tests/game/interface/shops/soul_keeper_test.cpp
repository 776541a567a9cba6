/*
 * Sells souls for gold by touch and checks that gold, souls and the announced sales agree, even
 * when a sale is interrupted by more taps, a purchase, closing the panel or a scene load. A sale
 * takes time, so the tests act while souls are still left and compare the totals once it has
 * settled. ComeWith must come first in a test: it fixes the rate at two gold a soul, from which
 * the expected sums follow.
 */
#include "game/foundation/game_play_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/shops/ui_shop_soulkeeper.h"
#include "shop_test.h"

namespace game {
namespace {

class SoulKeeperPanel : public ShopTest {
protected:
    // Souls are saved before the launch, while the rate and the subscription need objects of the
    // launched scene. Both are in place before the visit, so no sale is missed.
    void ComeWith(float gold, float souls) {
        DataManager::SetSoul(souls);
        EnterTown(gold);
        GamePlayManager::Instance->CurrentDifficultyData->goldPerSoul = 2;
        Shops().soulkeeperShop->OnSoulSold.Subscribe(&session, [this](float sold) { sales.push_back(sold); });
        Visit(Town::instance->soulKeeper);
    }

    std::vector<float> sales;
};

TEST_F(SoulKeeperPanel, SellsEverySoulOnceHoweverOftenItIsTapped) {
    ComeWith(10, 120.25f);
    Play("tap Sell \n tap Sell \n tap SellDouble");
    EXPECT_GT(DataManager::Soul(), 0);
    // This calls the sale directly while one is running, so hidden buttons alone can't make the
    // test pass.
    Shops().soulkeeperShop->SellSoul();
    Play("wait 4 \n expect shown Sold \n expect hidden Sell \n expect hidden SellDouble");
    // One undoubled sale: 10 + 120.25 * 2 = 250.5.
    EXPECT_EQ(DataManager::Currency(), 250.5f);
    EXPECT_EQ(DataManager::Soul(), 0);
    EXPECT_THAT(sales, testing::ElementsAre(120.25f));
}

TEST_F(SoulKeeperPanel, KeepsWhatIsSpentAndEarnedDuringASale) {
    ComeWith(100, 120);
    const float bagPrice = Shops().soulkeeperShop->shopContents.at(0)->GetUpgradeCost();
    Play("tap Sell \n tap BagRow/Buy");
    ASSERT_GT(DataManager::Soul(), 0);
    DataManager::SetCurrency(DataManager::Currency() + 7);
    DataManager::SetSoul(DataManager::Soul() + 5);
    Play("wait 1 \n expect event hop_soul_addamount \n expect shown Sell");
    EXPECT_EQ(DataManager::SoulCapacityLevel(), 1);
    EXPECT_EQ(DataManager::Currency(), 100 - bagPrice + 7 + 240);
    // The five souls earned during the sale are not part of it.
    EXPECT_EQ(DataManager::Soul(), 5);
}

TEST_F(SoulKeeperPanel, OnlyAWatchedAdDoublesTheSaleAndClosingSettlesIt) {
    ComeWith(0, 120);
    Play("ads skip \n tap SellDouble \n wait 2 \n expect saved Soul = 120");
    // Closing below 100 souls leaves a rest to settle at the doubled rate: 120 * 2 * 2 = 480.
    Play("ads watch \n tap SellDouble \n until saved Soul < 100 within 5 \n tap SoulKeeperPanel/Close");
    EXPECT_EQ(DataManager::Currency(), 480);
    EXPECT_EQ(DataManager::Soul(), 0);
    EXPECT_EQ(RewardedManager::soulCostMultiplier, 1);
}

TEST_F(SoulKeeperPanel, ASceneChangeSettlesTheSaleAtItsRate) {
    ComeWith(0, 120);
    Play("tap SellDouble \n until saved Soul < 100 within 5");
    LoadScene("GameScene");
    Play("wait 1");
    EXPECT_EQ(DataManager::Currency(), 480);
    EXPECT_EQ(DataManager::Soul(), 0);
}

}  // namespace
}  // namespace game
