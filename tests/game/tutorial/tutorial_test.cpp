// The corners of the tutorial in which a player could be left stuck; tests/play/tutorial.play walks its main road.
#include "engine/navigation/nav_agent.h"
#include "engine/ui/widgets.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/pet/pet_manager.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/enemies/boss/boss_review_manager.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/data/item_data.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/concat.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/settings_ui.h"
#include "game/interface/shops/blacksmith/ui_shop_blacksmith.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/interface/shops/ui_shop_soulkeeper.h"
#include "game/interface/ui_manager_base.h"
#include "game/meta/goals/achievement_manager.h"
#include "game/meta/goals/daily_task_manager.h"
#include "game/meta/goals/daily_tasks.h"
#include "game/tutorial/first_level.h"
#include "game/tutorial/meta_tutorials.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/shop_tutorials.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/mansion.h"
#include "game/world/town/healer.h"
#include "game/world/town/helper_keeper.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_keeper.h"
#include "game/world/town/shop_unlocker.h"
#include "game/world/town/town.h"
#include "game/world/world_test.h"

namespace game {
namespace {

// Puts the player at a chosen point of the tutorial and then plays along by tapping whatever the
// hand points at. Most tests end with ExpectNoRestriction, which is the real claim: whatever
// happened, the player is free again.
class Tutorial : public WorldTest {
protected:
    // Clears saved flags so that their lessons are due again. It is called before the level is
    // entered, since the scene decides at its start what is still to be taught.
    static void Forget(std::initializer_list<const char*> flags) {
        for (const char* flag : flags) SavedFlag(flag).Set(false);
    }

    // Enters the town with the stations before `order` opened and tried, and no step on offer yet.
    Shop& ReachStation(int order) {
        Forget({"AllShopsUnlocked"});
        EnterLevel(0);
        Shop* station = nullptr;
        for (Shop* shop : FindAllInScene<Shop>()) {
            if (shop->isDefault) continue;
            // For order 1, station 0 is open and tried, while stations 1 and 2 are locked and
            // untried.
            shop->SetIsUnlocked(shop->tutorialOrder < order);
            shop->SetIsUpgradeTutorialDone(shop->tutorialOrder < order);
            shop->SetLock();
            if (shop->tutorialOrder == order) station = shop;
        }
        return *Handle(station);
    }

    // Takes the step of a station that is open already, as far as the frame in which its panel opens.
    static void Arrive(Shop& shop, float goldOnArrival) {
        shop.SetIsUnlocked(true);
        shop.SetLock();
        shop.UpgradeItemTutorial1();
        StepSeconds(2.5f);
        // The gold is set only after the step has begun, so a test can let the player arrive with
        // less than the step was offered for.
        DataManager::SetCurrency(goldOnArrival);
        shop.shopKeeper->Interact(*Player::Instance);
    }

    // The same, as far as into its panel.
    static void WalkIn(Shop& shop, float goldOnArrival) {
        // One second more lets the panel open and its lesson either take hold or give up. A test
        // that has to act between the two uses Arrive.
        Arrive(shop, goldOnArrival);
        StepSeconds(1);
    }

    // Returns the name of what the hand was on.
    std::string FollowHand() {
        // Fails the test if the hand is not out. The half second after the tap lets the lesson
        // move the hand on, so calling this again and again walks through a whole lesson.
        EXPECT_TRUE(Director().hand->IsLive());
        const Object& target = *Director().hand->target;
        session.Tap(target);
        StepSeconds(0.5f);
        return target.Name();
    }

    static TutorialManager& Director() { return *TutorialManager::instance; }
    static bool IsGateShut() { return Mansion::instance->gate->IsShown(); }
    static bool HasJoystick() { return Player::Instance->playerJoystick->isActive; }

    // Everything by which a lesson can hold the player: the two active flags, the gate, the hand,
    // the arrow and the locked exit of a shop.
    static void ExpectNoRestriction() {
        EXPECT_FALSE(Director().shopTutorialActive || Director().isTutorialActive);
        EXPECT_FALSE(IsGateShut() || Director().hand->IsLive() || Director().worldArrow->IsShown());
        EXPECT_TRUE(UIShopManager::instance->soulkeeperShop->btn_exit->interactable);
    }
};

TEST_F(Tutorial, TheFirstLevelOpensItsBridgeOnceAndShowsEachGoalOnce) {
    Forget({"KillEnemy", "SellSoul", "Tutorial_All_Done"});
    DataManager::SetSoul(30);
    EnterLevel(0);
    // The 30 souls saved above must not be carried into the first level.
    EXPECT_EQ(DataManager::Soul(), 0);
    EXPECT_FALSE(HasJoystick());
    Play("until shown JoystickLesson within 6");
    const TutorialMansion& script = *Handle(FindInScene<TutorialMansion>());
    EXPECT_TRUE(HasJoystick());
    EXPECT_FALSE(script.bridge->IsShown());

    for (MansionRoom* room : {script.firstRoom, script.secondRoom}) {
        // This is asked at the start of both rounds, so clearing the first room alone must not
        // count as the lesson learnt.
        EXPECT_FALSE(TutorialManager::KillEnemy());
        ClearRoom(*room);
        EXPECT_FALSE(HasJoystick());
        StepSeconds(4);
        // The room reports its end a second time. The joystick must stay and no caption may
        // return, as each goal is shown once.
        room->OnAllEnemiesDie.Raise();
        EXPECT_TRUE(HasJoystick());
        EXPECT_FALSE(IsShown("Narrator/Caption"));
    }
    EXPECT_TRUE(script.bridge->IsShown());
    EXPECT_TRUE(TutorialManager::KillEnemy());
    KillPlayer();
}

TEST_F(Tutorial, TheFirstSaleLetsAPlayerWithoutSoulsGo) {
    Forget({"SellSoul", "Tutorial_All_Done", "SoulSellable"});
    EnterLevel(0);
    StepSeconds(1);
    EXPECT_TRUE(IsGateShut());
    Town::instance->soulKeeper->Interact(*Player::Instance);
    StepSeconds(1);
    // With nothing to sell, the hand has to lead to the way out. Closing the panel counts as the
    // sale, or the lesson would hold the player for good.
    EXPECT_EQ(FollowHand(), "Close");
    Play("expect saved SellSoul = 1 \n expect saved Tutorial_All_Done = 1 \n expect saved SoulSellable = 1");
    ExpectNoRestriction();
}

TEST_F(Tutorial, ALaterStationIsOfferedOnlyAboveItsPriceAndThatOfItsFirstPurchase) {
    const Shop& shop = ReachStation(1);
    // Exactly enough is not enough. With a pad of 50 and a first purchase of 20, nothing is
    // offered at 70, and the step begins at 71.
    DataManager::SetCurrency(shop.Cost() + shop.tutorialItemCost);
    Director().UnlockShopTutorial();
    ExpectNoRestriction();

    DataManager::SetCurrency(DataManager::Currency() + 1);
    Director().UnlockShopTutorial();
    Step();
    EXPECT_TRUE(IsGateShut());
    // While a step is on, the keeper of its station can be used and the soul keeper cannot.
    EXPECT_TRUE(Director().MayUse(shop.shopKeeper));
    EXPECT_FALSE(Director().MayUse(Town::instance->soulKeeper));
}

TEST_F(Tutorial, TheGateStaysOpenWhileThePlayerCannotPayThePadThatHeIsSentTo) {
    const Shop& shop = ReachStation(0);
    Director().UnlockShopTutorial();
    Step();
    EXPECT_TRUE(Director().worldArrow->IsShown());
    // The arrow already points at the pad, but a shut gate would keep a player with too little
    // gold from earning the rest. The gate closes in the next frame after the purse holds the
    // price.
    EXPECT_FALSE(IsGateShut());
    EXPECT_TRUE(Director().MayUse(Town::instance->soulKeeper));

    DataManager::SetCurrency(shop.Cost());
    Step();
    EXPECT_TRUE(IsGateShut());
}

// Runs its tests once for each station, with the station's tutorialOrder as the parameter.
class EveryStation : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(EveryStation, GivesItsPanelBackWhenTheGuidedPurchaseCannotBeMade) {
    // He arrives without any gold, so the purchase that the panel would guide him to is
    // impossible.
    WalkIn(ReachStation(GetParam()), 0);
    // The pet shop first has him look at the pet.
    if (Director().shopTutorialActive) FollowHand();
    ExpectNoRestriction();
}

TEST_P(EveryStation, AsksForNoMoreGoldThanItsStepWaitedFor) {
    Shop& shop = ReachStation(GetParam());
    // The pad is paid already, so the price of the first purchase must be all that the lesson asks
    // for.
    WalkIn(shop, shop.tutorialItemCost);
    // The limit ends the test if a lesson never finishes. The checks below then report it.
    for (int press = 0; press < 10 && Director().shopTutorialActive; ++press) FollowHand();
    EXPECT_TRUE(shop.isUpgradeTutorialDone());
    EXPECT_TRUE(IsShown("Toast")) << "the parting words come only after the last purchase";
    ExpectNoRestriction();
}

INSTANTIATE_TEST_SUITE_P(InOrder, EveryStation, testing::Values(0, 1, 2));

TEST_F(Tutorial, SettingsOpenedAsAGuidedStepBeginsCanStillBeClosed) {
    Shop& shop = ReachStation(0);
    // Stops in the frame in which the panel opens, which WalkIn would step past.
    Arrive(shop, shop.tutorialItemCost);
    // In the same frame as the panel, before its buttons are locked for the guided one.
    UIManagerBase::Instance->OpenSettingsUI();
    StepSeconds(1);
    const SettingsUI& settings = *UIManagerBase::Instance->settingsUI;
    ASSERT_TRUE(settings.closeButton->IsUsable());
    session.Tap(settings.closeButton->GetObject());
    StepSeconds(1);
    EXPECT_FALSE(settings.IsLive());
    // The lesson behind the settings must have survived them and still run to its end.
    for (int press = 0; press < 10 && Director().shopTutorialActive; ++press) FollowHand();
    EXPECT_TRUE(shop.isUpgradeTutorialDone());
    ExpectNoRestriction();
}

TEST_F(Tutorial, ASkillThatIsSelectedAlreadyNeedsOnlyItsPurchase) {
    Shop& shop = ReachStation(1);
    const SkillScriptable& skill = *Handle(FindInScene<UIMagicShopTutorial>())->skillScriptable;
    // Level 1 and selected before he walks in, so a lesson that insisted on the selection would
    // wait for something already done. One press has to be enough, and it raises the skill to
    // level 2.
    skill.SetLevel(1);
    skill.SetIsSelected(true);
    WalkIn(shop, 1e5f);
    FollowHand();
    EXPECT_EQ(skill.Level(), 2);
    EXPECT_TRUE(shop.isUpgradeTutorialDone());
    ExpectNoRestriction();
}

TEST_F(Tutorial, ASkillThatTheShopDoesNotSellCountsAsTaught) {
    Shop& shop = ReachStation(1);
    // The lesson keeps a pointer to this skill. Being static, it outlives the body of the test,
    // after which the scene still has to be taken down.
    static SkillScriptable unsold{.skillId = "unsold"};
    Handle(FindInScene<UIMagicShopTutorial>())->skillScriptable = &unsold;
    WalkIn(shop, 1e5f);
    EXPECT_TRUE(shop.isUpgradeTutorialDone());
    ExpectNoRestriction();
}

TEST_F(Tutorial, TheLastStationCountsAlsoWhenItsPetIsOwnedAlready) {
    Shop& shop = ReachStation(2);
    // There is nothing left to buy at this station, and no gold either. It must still count as
    // done and, being the last, mark all the shops as unlocked.
    PetManager::instance->PetDatas.front()->SetIsUnlocked(true);
    WalkIn(shop, 0);
    EXPECT_TRUE(shop.isUpgradeTutorialDone() && TutorialManager::AllShopsUnlocked());
    ExpectNoRestriction();
}

// The tabbed screen is switched off, so the test puts it in the plain one's place.
TEST_F(Tutorial, TheTabbedBlacksmithLeadsFromAnUpgradeToAnItem) {
    Forget({"UnlockShopActive"});
    Shop& shop = ReachStation(0);
    UIShopManager& shops = *UIShopManager::instance;
    // The plain screen is switched off while blacksmithShop still points to it. After the next
    // line the same name means the tabbed screen.
    shops.blacksmithShop->GetObject().SetActive(false);
    // The keeper and the manager must agree on the screen, or he would open one while the lesson
    // runs on the other.
    shop.shopKeeper->shopController = shops.blacksmithShop = shops.blacksmithShopSeparateVersion;
    shops.blacksmithShop->GetObject().SetActive(true);
    const auto& lesson = *Handle(shops.blacksmithShop->GetComponent<UIBlacksmithSeparatedShopTutorial>());
    WalkIn(shop, 1e5f);

    // The presses go through an upgrade of the sword, the tab of the armour, an item there and its
    // purchase. The station counts as done after the first, but the exit stays locked until the
    // last.
    FollowHand();
    EXPECT_EQ(DataManager::SwordLevel(), 2);
    EXPECT_TRUE(shop.isUpgradeTutorialDone());
    EXPECT_EQ(FollowHand(), "ArmorTab");
    FollowHand();
    EXPECT_FALSE(shops.blacksmithShop->btn_exit->interactable || TutorialManager::UnlockShop());
    EXPECT_EQ(FollowHand(), "Unlock");
    EXPECT_EQ(DataManager::ArmorId(), lesson.tutorialItem->Id);
    EXPECT_TRUE(TutorialManager::UnlockShop() && IsShown("Toast"));
    ExpectNoRestriction();
}

TEST_F(Tutorial, TheHealersArrivalNeverKillsAndEndsAlsoWithoutAWayToWalk) {
    Forget({"Healer"});
    // The healer's arrival costs health. Starting from 3, the player has to be left with 1 and not
    // die of it.
    SavedValues::SetFloat("PlayerHealth", 3);
    Launch("GameScene");
    Town::instance->healer->minLevel = 1;
    // A healer who cannot move never reaches his place, so the scene has to end by time and not by
    // his arrival.
    Town::instance->healer->helperAgent->speed = 0;
    Play("until shown HealerCard within 15 \n until hidden HealerCard within 2");
    EXPECT_EQ(Player::Instance->healthSystemBase->Health(), 1);
    EXPECT_TRUE(HasJoystick() && IsGateShut());

    Town::instance->healer->Interact(*Player::Instance);
    StepSeconds(1);
    FollowHand();
    EXPECT_EQ(Player::Instance->healthSystemBase->Health(), Player::Instance->characterStats.health);
    EXPECT_TRUE(TutorialManager::HealerTutorial());
    ExpectNoRestriction();
}

TEST_F(Tutorial, AFullBagWaitsForAPauseToEndAndItsCameraVisitSurvivesADeath) {
    Forget({"SoulBagFull"});
    EnterLevel(0);
    // The bag fills up while the game is paused. The card must neither appear now nor touch the
    // time scale, and it comes as soon as time runs again.
    Time::SetScale(0);
    DataManager::SetSoul(1e6f);
    Play("wait 3 \n expect hidden BagCard");
    EXPECT_EQ(Time::Scale(), 0);

    Time::SetScale(1);
    Play("until shown BagCard within 0.1 \n until hidden BagCard within 2 \n wait 1");
    EXPECT_TRUE(Director().worldArrow->IsShown() && !IsGateShut());
    // The camera follows slowly while it is away on its visit. Dying in the middle must bring the
    // speed back to 1, or it would lag behind the player from then on.
    EXPECT_LT(CameraController::Instance->followSpeed, 1);
    KillPlayer();
    StepSeconds(2);
    EXPECT_EQ(CameraController::Instance->followSpeed, 1);
}

TEST_F(Tutorial, ABoostsCardClosesAtATapAndItsButtonFreezesTheGameOnlyWhenItCanBeUsed) {
    EnterLevel(0);
    int closings = 0;
    Director().RewardedTutorial(RewardType::attack_up, {&Director(), [&] { ++closings; }});
    // The tap closes the card early. The 2 seconds that follow leave time for a second closing,
    // which the counter would show.
    Play("wait 0.6 \n tap AttackBoostCard \n wait 0.1 \n expect hidden AttackBoostCard \n wait 2");
    EXPECT_EQ(closings, 1);

    RewardButton& button = *RewardedManager::instance->ButtonOf(RewardType::attack_up);
    UIGamePlay& hud = *UIManagerBase::Instance->uiGamePlay;
    button.SetTaken();
    // With the screen off, its button cannot be tapped. Freezing the game to wait for that tap
    // would never end, so the lesson must not start at all.
    hud.GetObject().SetActive(false);
    Director().RewardedTutorial2(button, {});
    EXPECT_TRUE(Time::Scale() == 1 && HasJoystick() && !Director().rewardedTutorialActive);

    // Standing at a chest has slid the buttons away.
    hud.GetObject().SetActive(true);
    hud.SetActiveReward(false);
    StepSeconds(1);
    Director().RewardedTutorial2(button, {});
    StepSeconds(1);
    // Time stops only now that the button is back within reach. The tap on it starts time again,
    // gives the joystick back and grants the boost.
    EXPECT_EQ(Time::Scale(), 0);
    FollowHand();
    EXPECT_TRUE(Time::Scale() == 1 && HasJoystick() && RewardedManager::attackMultiplier > 1);
}

TEST_F(Tutorial, TheTaskLessonLeadsToWhateverCanBeClaimedOrEndsUnlearnt) {
    DataManager::SetCurrentLevel(1);
    Launch("MetaScene");
    StepSeconds(1);
    const auto followLesson = [&] {
        // Looked up afresh in each call, because the scene is loaded again between the second
        // lesson and the third.
        const MetaTutorialManager& guide = *MetaTutorialManager::instance;
        // A lesson that the scene has begun by itself is followed as it is, and otherwise one is
        // started here.
        if (!guide.isTutorialActive) FindInScene<TaskTutorial>()->BeginTutorial();
        for (int press = 0; press < 3 && guide.isTutorialActive; ++press) {
            session.Tap(*guide.hand->target);
            StepSeconds(1);
        }
        EXPECT_FALSE(guide.isTutorialActive || guide.hand->IsLive());
        Play("tap Close \n wait 1");
    };

    ASSERT_TRUE(AchievementManager::instance->CheckDone()) << "for the first island";
    followLesson();
    // Undoes the first claim, so that the next lesson starts unlearnt and finds nothing left to
    // claim.
    Play("expect saved IsAnyTaskClaimedBefore = 1 \n set IsAnyTaskClaimedBefore int 0 \n set Currency float 0");

    followLesson();
    // Nothing was claimed, so the lesson lets the player go but stays due for another time.
    Play("expect saved IsAnyTaskClaimedBefore = 0");

    TaskDoneTask& special = *DailyTaskManager::instance->ActiveSpecialTask;
    while (!special.CheckTask()) special.SetProgress();
    // Loading the scene again lets it find the finished task, and the lesson has to begin without
    // help this time.
    LoadScene("MetaScene");
    StepSeconds(1);
    EXPECT_TRUE(MetaTutorialManager::instance->isTutorialActive);
    followLesson();
    Play("expect saved IsAnyTaskClaimedBefore = 1 \n expect saved Currency > 0");
}

// A save that has lost the flag of the first visit, but not when it was.
TEST_F(Tutorial, TheArenaLessonNeverLeadsToAShutArena) {
    Play(R"(
        set PlayerLevel int 2
        set MaxOpenedMapXyz int 2
        set IsAnyTaskClaimedBefore int 1
        set LastPVPLevel int 2)");
    Launch("MetaScene");
    // No hand may point at the locked arena, and the start button must still lead into a level.
    Play(R"(
        wait 1
        expect hidden Hand
        expect shown ArenaLock
        tap StartButton
        until scene GameScene within 5)");
}

TEST_F(Tutorial, TheFirstHelperKeeperWalksInAndOnlyHisFreeHireLetsThePlayerOut) {
    Forget({"IsHelperTutorialDone", "IsHelperNarrativeDone"});
    EnterLevel(3);
    const Handle<HelperKeeper> keeper = FindInScene<HelperKeeper>();
    ASSERT_TRUE(keeper);
    // While he walks in, the player can neither steer nor leave. The joystick comes back when the
    // card closes, but the gate stays shut until the hire.
    EXPECT_TRUE(IsGateShut() && !HasJoystick());
    Play("until shown HelperCard within 12");
    EXPECT_EQ(Director().txt_helperTutorialName->text, Localize(keeper->helperBase.Peek()->helperKey));
    Play("until hidden HelperCard within 3");
    EXPECT_TRUE(HasJoystick() && IsGateShut() && Director().worldArrow->IsShown());
    EXPECT_FALSE(Director().MayUse(Town::instance->soulKeeper));
    EXPECT_EQ(keeper->speechBubble->bubbleText->text, Localize("helper_text_1"));

    // His camp tells its story on the first visit of the game.
    PutPlayerAt(keeper->Position() - Vec3::Forward() * 4);
    Play("expect saved IsHelperNarrativeDone = 1 \n until shown Narrator/Caption within 1");

    keeper->Interact(*Player::Instance);
    StepSeconds(1);
    EXPECT_EQ(FollowHand(), "Hire");
    StepSeconds(1);
    EXPECT_TRUE(DataManager::IsHelperTutorialDone() && Player::Instance->helperBase);
    ExpectNoRestriction();

    // One level on, the keeper is there again, but the lesson has been learnt and must not hold
    // the player a second time.
    DataManager::SetCurrentLevel(4);
    LoadScene("GameScene");
    StepSeconds(2);
    EXPECT_TRUE(FindInScene<HelperKeeper>());
    ExpectNoRestriction();
}

}  // namespace
}  // namespace game
