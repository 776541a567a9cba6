/*
 * Plays the trip from a normal level to the bonus level and back: saved keys open a cave, the cave
 * leads to the lucky wheel, and leaving the wheel restores the level that was left. The tests act
 * on the scene's singletons and on saved values, so keys, level and boosts are set up before they
 * matter. A trip starts at a cave's Interact or straight from the observer, and either way the
 * code waits for the level type to change before it looks for anything in the new level.
 */
#include <set>

#include "engine/ui/text.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/reward_type.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_cave.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/bonus/lucky_wheel.h"
#include "game/world/bonus/wheel_part.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/chest.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/room_door.h"
#include "game/world/rooms/spawn_timer.h"
#include "game/world/town/helper_keeper.h"
#include "game/world/world_test.h"

namespace game {

namespace {

class BonusTrip : public WorldTest {
protected:
    ~BonusTrip() override { HelperManager::ResetHelper(); }

    // The steps after the switch give the new level's objects time to set themselves up before a
    // test looks for them. A failed ASSERT leaves just this function, so the calling test goes on.
    static void WaitForLevel(LevelType type) {
        ASSERT_TRUE(StepUntil([type] { return LevelManagerBase::levelTypePul() == type; }, 10));
        Step(5);
    }
    // Needs a trip that has already been started. The Spin button showing up is the sign that the
    // wheel has noticed the player beside it.
    void ReachWheel() {
        WaitForLevel(LevelType::Bonus);
        StepSeconds(1);
        PutPlayerAt(FindInScene<LuckyWheel>()->Position() + Vec3{0, 0, -12});
        Play("until shown LuckyWheelScreen/Spin within 1 \n wait 1");
    }
    // Sets the key count to 3 and lets the observer decide, so the result is null when it refuses,
    // as it does for a dead player. An opened cave takes the saved count to 0.
    static BonusLevelCave* OpenCave(MansionRoom& room) {
        DataManager::SetKey(3);
        BonusLevelObserver::instance->CheckBonusLevel(room);
        return FindInScene<BonusLevelCave>();
    }
};

TEST_F(BonusTrip, TheThirdKeyWaitsForEveryBoost) {
    EnterLevel(0);
    const auto keysInHundred = [] {
        int keys = 0;
        for (int i = 0; i < 100; ++i) keys += bool(BonusLevelObserver::instance->GetKey());
        return keys;
    };
    // Accepts 55 to 85 keys. For independent draws at 70% the standard deviation over 100 tries is
    // about 4.6, so a failure by mere chance is rare.
    EXPECT_NEAR(keysInHundred(), 70, 15);
    DataManager::SetKey(2);
    EXPECT_EQ(keysInHundred(), 0);
    TakeAllBoosts();
    EXPECT_NEAR(keysInHundred(), 70, 15);
}

TEST_F(BonusTrip, ACaveThatVanishesAtOnceStillLetsThePlayerGo) {
    EnterLevel(0);
    // Between two rooms.
    Player::Instance->currentMansionRoom = nullptr;
    ASSERT_TRUE(OpenCave(Room("Room1")));
    // With no current room for the player, the cave is gone within these three seconds. Joystick
    // and camera must then be back with the player.
    StepSeconds(3);
    EXPECT_FALSE(FindInScene<BonusLevelCave>());
    EXPECT_TRUE(Player::Instance->playerJoystick->isActive);
    EXPECT_EQ(CameraController::Instance->target, &Player::Instance->GetObject());

    KillPlayer();
    EXPECT_FALSE(OpenCave(Room("Room1")));
    EXPECT_EQ(DataManager::Key(), 3);
}

// A cave lives only in its scene. Keys that went into one which was not taken come back with the next level, and
// open it again in town, whether the game was killed or the level was left.
TEST_F(BonusTrip, TheKeysOfAnUntakenCaveAreNotLostWithItsScene) {
    EnterLevel(0);
    ClearRoom(Room("Room1"));
    PutPlayerAt(Room("Room1").Position());
    ASSERT_TRUE(OpenCave(Room("Room1")));
    PutPlayerAt(Room("Room2").Position());
    StepSeconds(1);
    EXPECT_EQ(DataManager::Key(), 0);

    // What a kill leaves is the saved values; the next launch builds the level afresh.
    LoadScene("GameScene");
    StepSeconds(1.5f);
    const BonusLevelCave* cave = FindInScene<BonusLevelCave>();
    ASSERT_TRUE(cave);
    EXPECT_EQ(cave->currentRoom->roomName, "Town");
    StepSeconds(3);
    ASSERT_TRUE(FindInScene<BonusLevelCave>());
    EXPECT_EQ(DataManager::Key(), 0);

    // Taken, the keys are spent; gone with its room, they are lost.
    FindInScene<BonusLevelCave>()->Interact(*Player::Instance);
    WaitForLevel(LevelType::Bonus);
    LoadScene("GameScene");
    StepSeconds(1.5f);
    EXPECT_FALSE(FindInScene<BonusLevelCave>());
    // Without a current room this cave vanishes by itself before the reload, so its three keys are
    // gone and the next level opens no cave.
    Player::Instance->currentMansionRoom = nullptr;
    ASSERT_TRUE(OpenCave(Room("Room1")));
    StepSeconds(3);
    LoadScene("GameScene");
    StepSeconds(1.5f);
    EXPECT_FALSE(FindInScene<BonusLevelCave>());
    EXPECT_EQ(DataManager::Key(), 0);
}

TEST_F(BonusTrip, TheLevelIsFoundAsItWasLeft) {
    // The first chests are pointed out.
    Chest::SetChestTutorialCount(0);
    EnterLevel(0);
    TakeAllBoosts();
    for (const char* name : {"Room1", "Room2", "BossRoom"}) ClearRoom(Room(name));
    // Ends Room1's countdown, so its enemies are back before the trip although its door stays
    // open. Room2 keeps counting, which leaves one refilled and one clear room to compare on
    // return.
    Room("Room1").spawnTimers[0]->ResetTimer();
    RewardedManager::vendorAttackMultiplier = 2;
    RewardedManager::IsVendorExtraHealth = true;
    RewardedManager::vendorExtraHealth = 50;
    Player::Instance->healthSystemBase->SetHealth(Player::Instance->characterStats.health / 2);
    StepSeconds(20);
    PutPlayerAt(Room("Room2").Position());
    const Vec3 left = Player::Instance->Position();
    // Read just before leaving, so that the same text on return shows that the countdown stood
    // still during the trip.
    const std::string countdown = Room("Room2").spawnTimers[0]->txt_timer->text;
    HelperManager::instance->InstantiateHelper(Template<HelperBase>("Helpers/Melee"), left, Quat());
    RewardedManager::instance->ButtonOf(RewardType::speed_up)->Use();
    OpenCave(Room("Room2"))->Interact(*Player::Instance);

    ReachWheel();
    EXPECT_EQ(DataManager::Key(), 0);
    for (const auto& room : Mansion::instance->mansionRooms) EXPECT_TRUE(room->characters.empty());
    Play("tap LuckyWheelScreen/Spin \n until shown NoThanks within 10 \n wait 0.5 \n tap NoThanks");
    WaitForLevel(LevelType::Normal);

    EXPECT_LT(Distance(Player::Instance->Position(), left), 0.5f);
    EXPECT_EQ(RewardedManager::vendorAttackMultiplier, 2);
    // The shield comes back whole, with a full heal.
    EXPECT_EQ(Player::Instance->playerHealthSystem->extraHealth, 50);
    EXPECT_EQ(Player::Instance->healthSystemBase->Health(), Player::Instance->characterStats.health);
    EXPECT_GT(RewardedManager::speedMultiplier, 1);
    EXPECT_LT(Distance(Player::Instance->helperBase->Position(), left), 10);
    EXPECT_EQ(Room("Room2").spawnTimers[0]->txt_timer->text, countdown);
    StepSeconds(1);
    // The fields are the room, whether it has no enemies, and whether its door is gone. Room1 was
    // cleared and refilled, Room2 is still clear, Room3 was never cleared. Naming std::tuple in
    // the first entry gives the list its type, so the others can be plain braces.
    for (const auto& [name, isClear, isOpen] :
         {std::tuple{"Room1", false, true}, {"Room2", true, true}, {"Room3", false, false}}) {
        EXPECT_EQ(Room(name).characters.empty(), isClear) << name;
        EXPECT_EQ(Room(name).GetComponentInChildren<RoomDoor>() == nullptr, isOpen) << name;
    }
    const Handle<Chest> chest = FindInScene<Chest>();
    EXPECT_TRUE(chest->graphObject->IsShown());

    // Claimed at last, it does not fall a second time, nor point at itself.
    PutPlayerAt(chest->Position() + Vec3{0, 0, -4});
    ASSERT_TRUE(StepUntil([&] { return chest->isInteracted; }, 1));
    chest->Exit();
    chest->Open();
    Step();
    EXPECT_FALSE(TutorialManager::instance->worldArrow->IsShown());
    // These values are static and outlive the scene, so they are put back by hand once the test is
    // through.
    RewardedManager::ResetVendorRewards(true);
    HelperManager::isHelperActive = false;
}

TEST_F(BonusTrip, TheWheelPaysTheSliceAtItsPointer) {
    EnterLevel(0);
    TakeAllBoosts();
    BonusLevelObserver::instance->StartBonusLevel();
    ReachWheel();
    // The boosts wait while the wheel is up.
    Play("tap AttackBoost \n wait 4 \n expect hidden AttackBoost/Running");
    StepSeconds(5);
    LuckyWheel& wheel = *FindInScene<LuckyWheel>();
    // The order must match the numeric values of PrizeType, since the prize won is used as an
    // index into this array. The float casts give std::array a single element type to deduce.
    const auto holdings = [] {
        const RewardedManager& rewards = *RewardedManager::instance;
        return std::array{DataManager::Currency(), float(RewardedManager::FreeRevive()),
                          float(rewards.ButtonOf(RewardType::attack_up)->FreeCount()),
                          float(rewards.ButtonOf(RewardType::speed_up)->FreeCount()),
                          float(rewards.ButtonOf(RewardType::unlimited_soul_pack)->FreeCount())};
    };

    std::set<PrizeType> seen;
    for (int spin = 0; spin < 60 && seen.size() < 5; ++spin) {
        auto expected = holdings();
        bool isPaid = false;
        wheel.BeginWheel({&wheel, [&isPaid] { isPaid = true; }});
        ASSERT_TRUE(StepUntil([&] { return isPaid; }, 10));
        // The slice at the pointer is the one whose up vector has the largest y: upright gives 1,
        // lying on its side 0, hanging down -1.
        const auto top =
            std::ranges::max(wheel.wheelParts, {}, [](const auto& part) { return part->GetObject().Up().y; });
        const WheelPrize& prize = *top->wheelPrize;
        // Gold pays a base amount times the slice's own number, anything else one piece. With a
        // base of 100 and a slice of 2, Currency must rise by 200 while the other four holdings
        // stay as they were.
        expected[size_t(prize.prizeType)] +=
            prize.prizeType == PrizeType::gold ? Balance().GetWheelGoldPrize(0) * prize.prize : 1;
        EXPECT_THAT(holdings(), testing::Pointwise(testing::FloatNear(0.1f), expected));
        seen.insert(prize.prizeType);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(BonusTrip, APrizeWithNoButtonToFlyToStillEndsTheSpin) {
    EnterLevel(0);
    BonusLevelObserver::instance->StartBonusLevel();
    ReachWheel();
    RewardedManager::instance->rewardButtons.clear();
    // Pays each slice directly instead of spinning, so no prize is left to chance. The callback
    // must come even though there is no button left to fly to.
    for (WheelPart* slice : FindInScene<LuckyWheel>()->wheelParts) {
        bool isPaid = false;
        slice->GetPrize({slice, [&isPaid] { isPaid = true; }});
        ASSERT_TRUE(StepUntil([&] { return isPaid; }, 5));
    }
    EXPECT_GT(RewardedManager::FreeRevive(), 0);
}

TEST_F(BonusTrip, AHireIsRememberedOnItsLevelAndForgottenWithItsHelper) {
    DataManager::SetIsHelperTutorialDone(true);
    EnterLevel(3);
    const Template<HelperBase> melee("Helpers/Melee");
    const auto hire = [&melee] {
        HelperManager::instance->InstantiateHelper(melee, Player::Instance->Position(), {});
        Step(3);
    };
    const auto isOffered = [] { return FindInScene<HelperKeeper>() != nullptr; };
    const auto reload = [](int level) {
        DataManager::SetCurrentLevel(level);
        LoadScene("GameScene");
        StepSeconds(1);
        return FindInScene<HelperBase>() != nullptr;
    };
    hire();
    BonusLevelObserver::instance->StartBonusLevel();
    WaitForLevel(LevelType::Bonus);
    ASSERT_TRUE(Player::Instance->helperBase);
    // The helper has come along into the bonus level and dies there, which must also erase the
    // hire that was made on level 3.
    Player::Instance->helperBase->healthSystemBase->Hit(nullptr, {}, 1e9f, nullptr);
    // One taken on in the dungeon is not remembered.
    hire();
    BonusLevelObserver::ReturnToLevel();
    WaitForLevel(LevelType::Normal);
    EXPECT_FALSE(FindInScene<HelperBase>());
    EXPECT_TRUE(isOffered());

    hire();
    // A hire belongs to its level: loading level 3 brings the helper back and no offer, loading
    // level 4 an offer and no helper.
    EXPECT_TRUE(reload(3));
    EXPECT_FALSE(isOffered());
    EXPECT_FALSE(reload(4));
    EXPECT_TRUE(isOffered());
}

}  // namespace

}  // namespace game
