/*
 * Plays scripted levels against the boost buttons, the vendor and the other rewards, and checks
 * what each leaves in the player's stats, the timers and the save. The fixture's helpers build on
 * one another: EnterWithBoosts enters a level and takes the boosts, and VisitVendor goes on from
 * there to a vendor who has been spoken to. Most waits and timer texts follow from two numbers, 60
 * seconds of effect and 45 of cooling down. The multipliers are static, so the tests can follow
 * them from one scene into the next.
 */
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/reward_reaper.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/rewards/ui_vendor_controller.h"
#include "game/world/levels/mansion.h"
#include "game/world/pickups/rewarded_item.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/town/vendor.h"
#include "game/world/world_test.h"

namespace game {
namespace {

class Rewards : public WorldTest {
protected:
    // The vendor's buffs are static and outlive the scene, so without this reset one test's buffs
    // would reach the next.
    ~Rewards() override { RewardedManager::ResetVendorRewards(true); }

    static RewardedManager& Manager() { return *RewardedManager::instance; }
    static RewardButton& Boost(RewardType type) { return *Manager().ButtonOf(type); }
    static RewardButton& Attack() { return Boost(RewardType::attack_up); }

    void EnterWithBoosts() {
        EnterLevel(1);
        // Fixed periods let the tests work out timer texts and waits by hand, whatever the scene
        // gives the buttons.
        for (RewardButton* button : Manager().rewardButtons) {
            button->powerupDuration = 60;
            button->cooldown = 45;
        }
        TakeAllBoosts();
        StepSeconds(0.2f);
    }
    // The caller must already have begun to leave the level: this only waits for MetaScene, checks
    // that no attack boost acts there, and loads the level again. A boost that is still running
    // must therefore be put back by the level itself.
    void ReenterLevel() {
        Play("until scene MetaScene within 1");
        EXPECT_EQ(RewardedManager::attackMultiplier, 1) << "A boost followed the player out of the level";
        LoadScene("GameScene");
        Step(5);
    }
    // A vendor comes one time in two.
    static bool TryForVendor() {
        // At even odds, thirty misses in a row come about once in a billion runs (1 in 2^30), so a
        // false result can be read as a refusal and not as bad luck.
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (Manager().CreateVendor(*Mansion::instance->GetCurrentMansionRoom())) return true;
        }
        return false;
    }
    // Takes the boosts first because no vendor comes while one is missing.
    void VisitVendor() {
        EnterWithBoosts();
        RewardedManager::SetIsVendorBefore(false);
        ASSERT_TRUE(TryForVendor());
        Step(2);
        Manager().currentVendor->Interact(*Player::Instance);
        StepSeconds(1);
    }
    // Takes the offer free if it shows that button and for an ad otherwise.
    void Pick(std::string_view offer) {
        Play(
            fmt::format("tap {}/{} \n wait 0.1", offer, IsShown(fmt::format("{}/Take", offer)) ? "Take" : "TakeForAd"));
        // An ad stops the level's time, so a running clock tells that the ad is over. A free offer
        // may pass this at once.
        StepUntil([] { return Time::Scale() > 0; }, 4);
        StepSeconds(0.1f);
    }
};

TEST_F(Rewards, ABoostRunsForItsFreeUseCoolsDownAndThenCostsAnAd) {
    EnterWithBoosts();
    const float damage = Player::Instance->characterStats.damage;
    // 60 - 24.5 leaves 35.5 seconds, which the timer shows as 0:35.
    Play("tap AttackBoost/UseFree \n wait 24.5");
    EXPECT_FLOAT_EQ(Player::Instance->characterStats.damage, damage * Manager().maxRewardedAttackMultiplier);
    EXPECT_EQ(Attack().txt_timer->text, "0:35");

    // 24.5 + 36 = 60.5 seconds, so the effect has just ended and the 45 seconds of cooling down
    // have begun. The tap falls into them and must not start the boost again, even after the 4
    // seconds an ad could take.
    Play("wait 36 \n tap AttackBoost/UseForAd \n wait 4 \n expect saved isCooldown_attack_up = 1");
    EXPECT_FLOAT_EQ(Player::Instance->characterStats.damage, damage);

    // Starting one boost for an ad also sends the others into cooldown, except those that still
    // hold a free use. Emptying this one's count gives the test one button of each kind.
    Boost(RewardType::speed_up).SetFreeCount(0);
    Play(
        "wait 42 \n tap AttackBoost/UseForAd \n until saved IsUsed_attack_up = 1 within 4 \n expect event "
        "ad_attack_up");
    EXPECT_TRUE(Boost(RewardType::speed_up).isCooldown());
    EXPECT_FALSE(Boost(RewardType::soul_earning_up).isCooldown()) << "It holds a free use";
}

TEST_F(Rewards, TheTimerEndsWithTheEffectAlsoWhenTheHudWasHidden) {
    RewardedManager::SetFreeRevive(1);
    EnterWithBoosts();
    Play("tap SoulBoost/UseFree");
    // Death comes while the boost runs, and the 8 seconds before the revival are spent without the
    // usual HUD. The button must still notice the end of the effect afterwards and remove the
    // reaper with it.
    KillPlayer();
    Play("wait 8 \n tap ReviveFree");
    EXPECT_NE(FindInScene<RewardReaper>(), nullptr);
    ASSERT_TRUE(StepUntil([] { return !RewardedManager::isExtraSoulEarning; }, 60));
    Step(2);
    EXPECT_TRUE(Boost(RewardType::soul_earning_up).isCooldown());
    EXPECT_EQ(FindInScene<RewardReaper>(), nullptr);
}

TEST_F(Rewards, ABoostOutlastsALevelChangeButNotTheMapButton) {
    EnterWithBoosts();
    Play("tap AttackBoost/UseFree \n wait 20");
    // This way out keeps the boost. 60 - 20 leaves 40 seconds, and the few frames around the
    // change bring the text down to 0:39; a timer started afresh would show far more.
    GamePlayManager::Instance->LoadMainMenu(false);
    ReenterLevel();
    EXPECT_GT(RewardedManager::attackMultiplier, 1);
    EXPECT_EQ(Attack().txt_timer->text, "0:39");

    // Leaving by the map button ends the boost for good: the button comes back cooling down, not
    // ready for use.
    Play("tap SettingsButton \n wait 0.3 \n tap Settings/MapButton");
    ReenterLevel();
    EXPECT_EQ(RewardedManager::attackMultiplier, 1);
    EXPECT_TRUE(Attack().isCooldown());
}

// Periods of a damaged save last no longer than the button's own: none keeps a boost or a wait going for good.
TEST_F(Rewards, ADamagedTimerEndsWithinTheButtonsOwnPeriods) {
    // Three kinds of damage: a cooldown of a billion seconds, a cooldown whose elapsed time lies a
    // billion seconds below zero, and a running effect of a billion seconds.
    for (const auto& [boost, used, length, elapsed] : {std::tuple{"attack_up", false, 1e9f, 0.f},
                                                       {"speed_up", false, 10.f, -1e9f},
                                                       {"soul_earning_up", true, 1e9f, 0.f}}) {
        SavedValues::SetInt(Concat("IsTakenRewarded_", boost), 1);
        SavedValues::SetInt(Concat(used ? "IsUsed_" : "isCooldown_", boost), 1);
        SavedValues::SetInt(Concat("IsLevelChange_", boost), 1);
        SavedValues::SetFloat(Concat("CurrentCooldown_", boost), length);
        SavedValues::SetFloat(Concat("CurrentTime_", boost), elapsed);
    }
    EnterLevel(1);
    EXPECT_GT(RewardedManager::soulEarningMultiplier, 1);
    // The longest path is the effect that is still running: 60 seconds of use, then 45 of cooling
    // down, and one to spare.
    StepSeconds(60 + 45 + 1);
    EXPECT_EQ(RewardedManager::soulEarningMultiplier, 1);
    for (RewardButton* button : Manager().rewardButtons) {
        EXPECT_FALSE(button->isUsed() || button->isCooldown()) << ToText(button->rewardType);
    }
}

TEST_F(Rewards, AnUntakenButtonForgetsTheLastLevelChange) {
    SavedFlag("IsLevelChange_attack_up").Set(true);
    EnterLevel(1);
    EXPECT_FALSE(Attack().IsLevelChanged());
}

TEST_F(Rewards, EachMissingBoostDropsOnceAtAnOddClear) {
    EnterLevel(1);
    Attack().SetTaken();
    // Two clears are an even count, so nothing drops although boosts are missing.
    DataManager::SetRoomClearCount(2);
    EXPECT_FALSE(Manager().GetRewardedItem());

    DataManager::SetRoomClearCount(3);
    // Nobody picks the items up here, so the loop ends only because the manager does not offer the
    // same drop twice. The attack boost is absent because it was taken above.
    std::vector<RewardType> drops;
    while (const Template<RewardedItem> item = Manager().GetRewardedItem()) drops.push_back(item.Peek()->type);
    using enum RewardType;
    EXPECT_THAT(drops, testing::ElementsAre(speed_up, soul_earning_up, unlimited_soul_pack));
}

TEST_F(Rewards, TheVendorNeedsEveryBoostAndComesOncePerLevel) {
    EnterLevel(1);
    RewardedManager::SetIsVendorBefore(false);
    EXPECT_FALSE(TryForVendor());
    TakeAllBoosts();
    ASSERT_TRUE(TryForVendor());
    // Sending the vendor away does not make room for another: the tries after it must all fail,
    // though every boost is still held.
    Manager().ClearVendor(*Manager().currentVendor->mansionRoom);
    Step();
    EXPECT_EQ(FindInScene<Vendor>(), nullptr);
    EXPECT_FALSE(TryForVendor());
}

TEST_F(Rewards, TheVendorGivesTwoBuffsAndNeverAThird) {
    VisitVendor();
    Pick("HealthOffer");
    EXPECT_GT(Player::Instance->playerHealthSystem->extraHealth, 0);
    // The first pick has used up the free choice, so the next Pick goes through the ad button.
    Play("expect hidden PowerOffer/Take");
    Pick("PowerOffer");
    // With two buffs taken, the third tap must change nothing: the speed multiplier stays at 1 and
    // the visit ends.
    Play("tap SpeedOffer/TakeForAd \n wait 5 \n expect hidden VendorPopup");
    EXPECT_GT(RewardedManager::vendorAttackMultiplier, 1);
    EXPECT_EQ(RewardedManager::vendorAttackSpeedMultiplier, 1);
    EXPECT_EQ(FindInScene<Vendor>(), nullptr);

    // Without the forcing argument the buffs last as long as the level number stays the same: the
    // first call keeps the extra health, and the one after the move to level 2 clears it.
    RewardedManager::ResetVendorRewards(false);
    EXPECT_TRUE(RewardedManager::IsVendorExtraHealth);
    DataManager::SetCurrentLevel(2);
    RewardedManager::ResetVendorRewards(false);
    EXPECT_FALSE(RewardedManager::IsVendorExtraHealth);
}

TEST_F(Rewards, DyingAtTheVendorEndsTheVisit) {
    VisitVendor();
    KillPlayer();
    // Called directly, as a tap may no longer reach the button after the death. A reward that
    // arrives this late must not hold the popup open over the revive page.
    FindInScene<UIVendorController>()->vendorButtons[1]->GetReward();
    Play("wait 1.5 \n expect hidden VendorPopup \n expect shown RevivePage");
    EXPECT_EQ(GamePlayManager::Instance->currentState, GameState::Start);
}

TEST_F(Rewards, ARevivalAfterDyingAtTheVendorBringsBackTheHelperAndTheBoostButtons) {
    RewardedManager::SetFreeRevive(1);
    EnterWithBoosts();
    const Vec3 place = Player::Instance->Position();
    const Handle<HelperBase> helper = Template<HelperBase>("Helpers/Melee").Instantiate(place);
    // Created directly and four units ahead, which avoids the one-in-two chance and brings the
    // player close enough for the vendor to open.
    const Handle<Vendor> vendor = Manager().vendorObject.Instantiate(place + Vec3::Forward() * 4);
    ASSERT_TRUE(StepUntil([&] { return vendor->isOpen; }, 1));
    KillPlayer();
    Play("wait 1.5 \n tap ReviveFree \n wait 0.2 \n expect shown AttackBoost/UseFree");
    EXPECT_TRUE(helper->IsLive());
    EXPECT_EQ(Player::Instance->helperBase, helper);
}

TEST_F(Rewards, TheTripHomeEndsAtTheStartWithThePlayerFree) {
    EnterLevel(1);
    PutPlayerAt(Room("Room1").Position());
    RewardedManager::HomeBackRewarded();
    // The checks after this wait cover the whole trip: the player stands within one unit of the
    // start, can be steered and can be hurt again.
    StepSeconds(1.2f);
    EXPECT_LT(Distance(Player::Instance->Position(), GamePlayManager::Instance->GetStartPos()), 1);
    EXPECT_TRUE(Player::Instance->playerJoystick->isActive);
    EXPECT_FALSE(Player::Instance->playerHealthSystem->isImmune);
}

}  // namespace
}  // namespace game
