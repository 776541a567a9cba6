/*
 * Visits the healer and the helper's keeper and checks that each service is given once and paid
 * for once, whether by gold, by an ad or not at all. Both panels stay open or slide away for a
 * while after a tap, so several tests press again in that time and count the results. The healer's
 * tests collect every amount healed through an event, and the helper's start with no gold and the
 * free hire available.
 */
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/shops/ui_controller_healer.h"
#include "game/interface/shops/ui_controller_helper.h"
#include "game/world/town/healer.h"
#include "game/world/town/helper_keeper.h"
#include "shop_test.h"

namespace game {
namespace {

class HealerPanel : public ShopTest {
protected:
    void ComeWith(float gold, float shareOfHealth) {
        EnterTown(gold);
        // Subscribed before any visit, so that the list also shows a heal that happened twice.
        Shops().healerShop->OnHealEvent.Subscribe(&session, [this](float healed) { heals.push_back(healed); });
        Health().SetHealth(FullHealth() * shareOfHealth);
    }

    static PlayerHealthSystem& Health() { return *Player::Instance->playerHealthSystem; }
    static float FullHealth() { return Player::Instance->characterStats.health; }

    std::vector<float> heals;
};

TEST_F(HealerPanel, HealsOnceForGold) {
    ComeWith(1000, 0.75f);
    Visit(Town::instance->healer);
    EXPECT_EQ(TextOf("Missing"), "%25");
    // The place is worked out once, before the first tap, so that both taps land there whatever
    // the button does after the first.
    const Vec2 button = ScreenCentre(Shops().healerShop->btn_buy->GetObject());
    session.Tap(button);
    session.Tap(button);
    Play("wait 1 \n expect shown Healthy \n expect event back_to_blood");
    EXPECT_EQ(TextOf("Missing"), "%0");
    EXPECT_EQ(Health().Health(), FullHealth());
    EXPECT_FLOAT_EQ(DataManager::Currency(), 1000 - Balance().GetHealerCost(DataManager::CurrentLevel()));
    // From three quarters to full is one heal of a quarter; a second entry would mean that the
    // second tap healed too.
    EXPECT_THAT(heals, testing::ElementsAre(FullHealth() / 4));
}

TEST_F(HealerPanel, WithoutTheGoldItTakesAnAdOrTheIntroduction) {
    ComeWith(1, 0.5f);
    Visit(Town::instance->healer);
    Play("expect hidden HealerPanel/Heal \n tap HealForAd \n wait 4 \n expect shown Healthy");
    Health().SetHealth(1);
    // Opens the panel as the introduction does: the gold button heals from a single point of
    // health to full, and the one coin stays.
    SavedFlag("Healer").Set(false);
    Shops().OpenHealer(true);
    Play("expect shown OrHealForAd \n tap HealerPanel/Heal \n expect saved Currency = 1");
    EXPECT_EQ(Health().Health(), FullHealth());
}

TEST_F(HealerPanel, RefillsTheVendorsShieldForNothing) {
    ComeWith(1, 1);
    // Health is full, so only the missing shield gives the healer something to do. The fields are
    // static and must be reset at the end of the test.
    RewardedManager::IsVendorExtraHealth = true;
    RewardedManager::vendorExtraHealth = 50;
    Visit(Town::instance->healer);
    Play("tap HealerPanel/Heal \n wait 1 \n expect shown Healthy \n expect saved Currency = 1");
    EXPECT_GT(Health().extraHealth, 0);
    RewardedManager::ResetVendorRewards(true);
}

class HelperPanel : public ShopTest {
protected:
    // The free hire comes back only in town, so that no introduction takes over.
    HelperPanel() {
        EnterTown(0);
        DataManager::SetIsHelperTutorialDone(false);
    }
};

TEST_F(HelperPanel, TheFirstHireIsFreeAndTakesTheKeepersPlace) {
    const Handle<HelperKeeper> keeper = FindInScene<HelperKeeper>();
    Visit(keeper);
    Play("expect hidden HireForAd \n tap HelperPanel/Hire");
    // In the frame that he appears: soon after, he steps to the player's side.
    ASSERT_TRUE(StepUntil([] { return FindInScene<HelperBase>() != nullptr; }, 0.1f));
    // The keeper's figure gives way to the helper, who must appear within two units of it.
    EXPECT_FALSE(keeper->GetObject().IsShown());
    EXPECT_LT(Distance(FindInScene<HelperBase>()->Position(), keeper->Position()), 2);
    Shops().ExitHelper();
    Play("wait 1 \n expect saved IsHelperTutorialDone = 1 \n expect hidden HelperPanel");
    EXPECT_EQ(GamePlayManager::Instance->currentState, GameState::Start);
}

TEST_F(HelperPanel, NobodyIsHiredWhileThePanelSlidesAway) {
    UIControllerHelper& panel = *Shops().helperShop;
    Visit(FindInScene<HelperKeeper>());
    Play("tap HelperPanel/Close \n tap HelperPanel/Hire");
    // Calls the purchase past the button, so the panel itself must refuse while it closes.
    panel.Buy();
    Play("wait 1 \n expect saved IsHelperTutorialDone = 0");

    // With the free hire used up, the panel offers the ad.
    DataManager::SetIsHelperTutorialDone(true);
    Visit(FindInScene<HelperKeeper>());
    Play("tap HireForAd \n until hidden HelperSpot/Body within 5");
    EXPECT_FALSE(panel.btn_reward->interactable);
    // A second request while the hired helper is still on the way must not bring another one.
    panel.GetHelperWithAd();
    Play("wait 4");
    EXPECT_EQ(FindAllInScene<HelperBase>(true).size(), 1);
}

}  // namespace
}  // namespace game
