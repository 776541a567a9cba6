/*
 * Checks the shops, keepers, villagers and speech bubbles of the town in the shipped level scene.
 * What the scene must find at its start is saved before EnterLevel or Launch; after that a test
 * moves the player or an object, steps frames and reads the result from the live singletons.
 * Nothing in the scene advances between steps, so a check straight after a call sees the state
 * before the next frame. Where an object is expected to disappear, the test holds a Handle, which
 * turns false once the object is gone.
 */
#include "game/world/town/town.h"

#include "engine/ui/labels.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/skills/lobbed_skills.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/text/localization.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/town/healer.h"
#include "game/world/town/helper_keeper.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_keeper.h"
#include "game/world/town/shop_keepers.h"
#include "game/world/town/shop_unlocker.h"
#include "game/world/town/vendor.h"
#include "game/world/town/villager.h"
#include "game/world/world_test.h"

namespace game {

namespace {

using Stations = WorldTest;

TEST_F(Stations, APadKeepsWhatWasPaidAndOpensItsShopWhenPaidUp) {
    SavedFloat("costMagician").Set(100);
    DataManager::SetCurrency(40);
    EnterLevel(0);
    Shop& shop = *Town::instance->magician->shop;
    shop.shopUnlocker->SetUnlockable();
    PutPlayerAt(shop.shopUnlocker->Position());
    StepSeconds(3);
    // The pad has taken all 40 that the player had from the price of 100, so 60 is still owed and
    // the shop stays locked.
    EXPECT_NEAR(shop.Cost(), 60, 0.01f);
    EXPECT_FALSE(shop.unlocked->IsShown());

    DataManager::SetCurrency(70);
    // Waiting for the saved flag proves that the unlocking reached the saved values too. Of the 70
    // only the missing 60 are taken, which leaves 10.
    Play("press 270 700 \n drag 280 700 \n wait 0.1 \n lift \n until saved isUnlockedMagician = 1 within 3");
    EXPECT_NEAR(DataManager::Currency(), 10, 1);
    EXPECT_TRUE(shop.unlocked->IsShown() && !shop.locked->IsShown());
}

TEST_F(Stations, AStartingSwordSkipsNoTutorial) {
    // EnterLevel would save UpgradeTutorial_Blacksmith as true before the scene starts, so this
    // test launches the scene itself.
    Launch("GameScene");
    Step();
    EXPECT_FALSE(Town::instance->blacksmith->shop->isUpgradeTutorialDone());
    EXPECT_TRUE(Town::instance->soulKeeper->shop->IsOpen());
}

TEST_F(Stations, AVisitFreezesPlayUntilTheCameraIsBackEvenWhenLeftTwice) {
    EnterLevel(0);
    ShopKeeper& keeper = *Town::instance->soulKeeper;
    std::vector<bool> heard;
    // Records every opening and closing in order, so that a second closing would show up as an
    // extra element.
    keeper.OnShopKeeperOpen.Subscribe(&keeper, [&heard](bool isOpen) { heard.push_back(isOpen); });
    PutPlayerAt(keeper.Position() + Vec3{0, 0, -4});
    StepSeconds(1.5f);
    keeper.Exit();
    // Leaving only starts the way back: play is still stopped right after the call.
    EXPECT_EQ(GamePlayManager::Instance->currentState, GameState::Stop);
    StepSeconds(0.4f);
    // This second call comes while the first exit is still under way. It must neither announce
    // another closing nor keep play from starting again.
    keeper.Exit();
    StepSeconds(1);
    EXPECT_EQ(GamePlayManager::Instance->currentState, GameState::Start);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(Stations, AVendorWhoIsSentAwayLeavesAnotherVisitAlone) {
    EnterLevel(0);
    // The vendor stands in Room1, away from the keeper whose visit is opened next, so two possible
    // holders of the stopped state exist at once.
    const Handle<Vendor> vendor = RewardedManager::instance->vendorObject.Instantiate(Room("Room1").Position());
    Town::instance->soulKeeper->Interact(*Player::Instance);
    Step();
    vendor->Exit();
    StepSeconds(1);
    EXPECT_FALSE(vendor);
    // The vendor is gone, but the soul keeper's visit is still open, and play has to stay stopped
    // for it.
    EXPECT_EQ(GamePlayManager::Instance->currentState, GameState::Stop);
}

TEST_F(Stations, ADeathEndsTheVisitAtTheVendor) {
    EnterLevel(0);
    const Handle<Vendor> vendor =
        RewardedManager::instance->vendorObject.Instantiate(Player::Instance->Position() + Vec3::Forward() * 4);
    // The visit opens by itself because the vendor appears four units in front of the player.
    // Without an open visit the death below would prove nothing, hence the ASSERT.
    ASSERT_TRUE(StepUntil([&] { return vendor->isOpen; }, 1));
    KillPlayer();
    StepSeconds(0.8f);
    EXPECT_FALSE(vendor);
    EXPECT_EQ(GamePlayManager::Instance->currentState, GameState::Start);
}

TEST_F(Stations, TheArchersHoldTheirFireUntilTheFirstSale) {
    // The fixture's constructor has saved the tutorials as done, so this has to be taken back
    // before the scene starts.
    TutorialManager::SetAllDone(false);
    EnterLevel(0);
    const auto isArrowInTheAir = [] { return FindInScene<ArcherVillagerArrowSkill>() != nullptr; };
    // The silence is watched for six seconds, twice as long as the archers get for their first
    // arrow below, so a slow shot is not mistaken for held fire.
    EXPECT_FALSE(StepUntil(isArrowInTheAir, 6));
    TutorialManager::SetAllDone(true);
    EXPECT_TRUE(StepUntil(isArrowInTheAir, 3));
}

TEST_F(Stations, TheHealerAndTheHelperKeeperComeInLaterLevels) {
    // Takes back the Healer flag that the constructor sets. The later check of HealerTutorial then
    // shows that the scene at level 3 has set it again.
    TutorialManager::SetHealerTutorial(false);
    EnterLevel(0);
    EXPECT_FALSE(Healer::instance->healerObj->IsShown() || FindInScene<HelperKeeper>());

    DataManager::SetCurrentLevel(3);
    LoadScene("GameScene");
    StepSeconds(1);
    EXPECT_TRUE(Healer::instance->healerObj->IsShown() && TutorialManager::HealerTutorial());
    ASSERT_TRUE(FindInScene<HelperKeeper>());
    // Entering the first room removes the helper keeper from the scene, while the level itself
    // goes on.
    PutPlayerAt(Room("Room1").Position());
    EXPECT_FALSE(FindInScene<HelperKeeper>());
}

TEST_F(Stations, TheHelperKeepersWordsFollowHisHelperUntilHeLeavesTown) {
    DataManager::SetIsHelperTutorialDone(true);
    EnterLevel(3);
    const Handle<HelperKeeper> keeper = FindInScene<HelperKeeper>();
    ASSERT_TRUE(keeper);
    // Reads the bubble anew at each call, so it may only be called while the keeper exists.
    const auto words = [&keeper] { return keeper->speechBubble->bubbleText->text; };
    const auto hire = [&keeper] {
        // The helper is reached through the player, who holds it by the time the three frames have
        // run.
        HelperManager::instance->InstantiateHelper(keeper->helperBase, keeper->Position(), {});
        Step(3);
        return Player::Instance->helperBase;
    };
    const auto kill = [](const Handle<HelperBase>& helper) {
        helper->healthSystemBase->Hit(nullptr, {}, 1e9f, nullptr);
        Step();
    };
    const Handle<HelperBase> first = hire();
    EXPECT_EQ(words(), Localize("helper_ui_6"));
    kill(first);
    EXPECT_EQ(words(), Localize("helper_text_1"));
    const Handle<HelperBase> second = hire();

    // The keeper goes for good at the first room, and the next death has nobody to tell.
    PutPlayerAt(Room("Room1").Position());
    EXPECT_FALSE(keeper);
    kill(second);
    EXPECT_FALSE(second);
    // The flag is static and must be cleared by the helper's own death, with no keeper left to
    // take part.
    EXPECT_FALSE(HelperManager::isHelperActive);
}

TEST_F(Stations, SmallTalkGivesWayToAKeepersWords) {
    DataManager::SetIsHelperTutorialDone(true);
    EnterLevel(3);
    const Handle<HelperKeeper> keeper = FindInScene<HelperKeeper>();
    Object& villager = FindInScene<Villager>()->GetObject();
    PutPlayerAt(keeper->Position() - Vec3::Forward() * 8);
    const auto shown = [](const Component& bubble) { return bubble.GetComponent<WorldLabel>()->Visibility(); };
    const UISpeechBubble& chatter = *villager.GetComponentInChildren<UISpeechBubble>();
    // Beside the keeper the villager's chatter must fade to 0, and twelve units to the right it
    // must be back at 1. The keeper's own bubble stays at 1 in both places.
    for (const auto& [beside, chatterShown] : {std::pair{Vec3::Zero(), 0.f}, {Vec3::Right() * 12, 1.f}}) {
        villager.SetPosition(keeper->Position() + beside);
        StepSeconds(0.5f);
        EXPECT_EQ(shown(chatter), chatterShown);
        EXPECT_EQ(shown(*keeper->speechBubble), 1);
    }
}

TEST_F(Stations, NoTwoTownspeopleSayTheSameLine) {
    for (const int level : {1, 2, 4, 6, 9, 12}) {
        EnterLevel(level);
        // A set drops repeated lines, so its size equals the head count only if all lines differ:
        // five people with one shared line would give 4 against 5.
        std::set<std::string> lines;
        size_t people = 0;
        for (const Townsperson* person : FindAllInScene<Townsperson>()) {
            ++people;
            lines.insert(person->speechBubble->bubbleText->text);
        }
        // Without a lower bound, a town with nobody in it would pass, as zero lines equal zero
        // people.
        EXPECT_GE(people, 4u) << "level " << level;
        EXPECT_EQ(lines.size(), people) << "level " << level;
    }
}

TEST_F(Stations, BubblesGiveWayToAWarningTheBoostsAndTheHero) {
    EnterLevel(1);
    // Done first so that boosts still on offer do not hide the bubbles; the test later moves one
    // button over a bubble on purpose.
    TakeAllBoosts();
    const auto bubbleAt = [](Vec3 position, bool warning) {
        const Handle bubble = Template<UISpeechBubble>("UI/SpeechBubble").Instantiate();
        bubble->SetPosition(position);
        bubble->SetText("npc_healer_name", warning);
        return bubble;
    };
    const auto alpha = [](const UISpeechBubble& bubble) { return bubble.GetComponent<WorldLabel>()->Visibility(); };
    // To the side of the player and above him, so that at first the two bubbles compete only with
    // each other.
    const Vec3 above = Player::Instance->Position() + Vec3{8, 6, 0};
    const Handle chatter = bubbleAt(above, false), call = bubbleAt(above + Vec3{1, 0, 0}, true);
    StepSeconds(0.5f);
    EXPECT_EQ(alpha(*chatter), 0);
    EXPECT_EQ(alpha(*call), 1);

    // Twelve units further back the warning no longer covers the chatter, which must come back by
    // itself.
    call->SetPosition(above + Vec3{0, 0, 12});
    StepSeconds(0.5f);
    EXPECT_EQ(alpha(*chatter), 1);

    Object& boost = *RewardedManager::instance->rewardButtons.at(0)->buttonPanel;
    const Vec3 rest = boost.LocalPosition();
    // The button lives on the screen and the bubble in the world, so the bubble's place on the
    // screen is turned into a local position of the button.
    boost.SetLocalPosition(LocalPositionAt(boost, ScreenCentre(chatter->bubbleText->GetObject())));
    StepSeconds(0.5f);
    EXPECT_EQ(alpha(*chatter), 0);

    // The button goes back first; otherwise it would still hide the bubble and the hero's effect
    // could not be told apart.
    boost.SetLocalPosition(rest);
    PutPlayerAt(chatter->Position() - Vec3{0, 6, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(alpha(*chatter), 0);
}

}  // namespace

}  // namespace game
