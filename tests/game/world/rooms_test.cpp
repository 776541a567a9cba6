/*
 * Checks the life of a room: clearing it opens its door and starts a countdown, which brings the
 * enemies back. Around that cycle hang the chest, the hostage, the teleport, the heal pickup and
 * the ads that a clear can set off. The tests drive rooms through ClearRoom and the spawn timers,
 * then read the result from the navigation, the timer text and the time scale. A time scale of 0
 * is how they recognise that an ad is on screen.
 */
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/ui/text.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/data/level_list.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/services/level_end_upl_event_data.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/levels/mansion.h"
#include "game/world/pickups/health.h"
#include "game/world/rooms/chest.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/mansion_trigger_area.h"
#include "game/world/rooms/next_level_teleport.h"
#include "game/world/rooms/portal.h"
#include "game/world/rooms/rescue_system.h"
#include "game/world/rooms/room_door.h"
#include "game/world/rooms/spawn_timer.h"
#include "game/world/world_test.h"

namespace game {

namespace {

class Rooms : public WorldTest {
protected:
    // Measures from the level's start and not from the player, so moving him during a test does
    // not change the answer.
    static bool CanWalkTo(const Component& place) {
        return !FindNavPath(GamePlayManager::Instance->GetStartPos(), place.Position()).empty();
    }
    static bool IsTeleportOpen() { return NextLevelTeleport::instance->GetComponent<Collider>()->IsEnabled(); }
    // Takes a percentage of full health: 30 with a maximum of 200 sets 60.
    static void SetPlayerHealth(float percent) {
        Player::Instance->healthSystemBase->SetHealth(Player::Instance->characterStats.health * percent / 100);
    }
};

TEST_F(Rooms, AGolemWearsTheMossOfTheLandThatItWalks) {
    // Green in the meadow, and neither green nor the meadow's anywhere else.
    const auto mossOfAGolem = [this](int level) {
        EnterLevel(level);
        for (const Handle<EnemyBase>& enemy : EnemyHolderBase::instance->Enemies) {
            if (enemy->enemyData->enemyType == EnemyType::golem)
                return enemy->GetComponentInChildren<Model>(true)->tint;
        }
        // ADD_FAILURE does not end the function, so a colour must still be returned. White passes
        // the check for the other lands, so it is the recorded failure that tells of a missing
        // golem there.
        ADD_FAILURE() << "no golem on island " << level;
        return Color::White();
    };
    const Color meadow = mossOfAGolem(17);
    // Green has to lead by a clear margin: 0.7 against 0.4 and 0.3 passes, 0.5 against 0.4 and 0.3
    // does not.
    EXPECT_GT(meadow.g, std::max(meadow.r, meadow.b) + 0.2f);
    for (const int level : {12, 28}) {
        const Color moss = mossOfAGolem(level);
        EXPECT_LE(moss.g, std::max(moss.r, moss.b)) << level;
    }
}

TEST_F(Rooms, TheListOfMapsWrapsAroundAndTheSecondLapStartsOneLevelLater) {
    const LevelList& list = *Asset<LevelList>::Load("LevelList");
    const int count = int(list.levels.size());
    // Levels count from zero, so with 10 maps level 10 is the first map again and level 11 the
    // second. The boss comes from the entry after the map's own.
    EnterLevel(count);
    EXPECT_EQ(Mansion::instance->GetObject().Name(), list.levels[0].levelName);
    EXPECT_EQ(LevelManagerBase::Instance->GetLevelBoss(), list.levels[1].boss);
    EXPECT_NE(Room("Room1").areaData, Room("Room1").areaDataAfterLevelOne);
    Play("expect event gt_start_play_" + std::to_string(count));

    DataManager::SetCurrentLevel(count + 1);
    LoadScene("GameScene");
    Step(3);
    EXPECT_EQ(Mansion::instance->GetObject().Name(), list.levels[1].levelName);
    EXPECT_EQ(Room("Room1").areaData, Room("Room1").areaDataAfterLevelOne);
}

TEST_F(Rooms, AChestThatFallsOnThePlayerLeavesHimFreeToWalk) {
    EnterLevel(1);
    const Vec3 spot = FindInScene<Chest>()->Position();
    PutPlayerAt(spot);
    FindInScene<Chest>()->Fall();
    // By now the chest must have pushed the player out of its footprint, or he would stand where
    // no path begins.
    StepSeconds(0.35f);
    EXPECT_FALSE(FindNavPath(Player::Instance->Position(), NextLevelTeleport::instance->Position()).empty());
    EXPECT_GT(Distance(Player::Instance->Position(), spot), 1.5f);
}

TEST_F(Rooms, AClearOpensTheDoorForGoodAndTheCountdownBringsTheEnemiesBack) {
    TutorialManager::SetAllShopsUnlocked(false);
    EnterLevel(0);
    MansionRoom& room = Room("Room1");
    EXPECT_EQ(Mansion::instance->GetCurrentMansionRoom(), &room);
    EXPECT_FALSE(CanWalkTo(Room("Room2")));
    // Sets the kill counter to zero, so the comparison at the end covers just the two clears of
    // this room.
    LevelEndUplEventData::kill_numClear();

    ClearRoom(room);
    EXPECT_EQ(DataManager::RoomClearCount(), 1);
    EXPECT_EQ(Mansion::instance->GetCurrentMansionRoom(), &Room("Room2"));
    StepSeconds(1.5f);
    EXPECT_TRUE(CanWalkTo(Room("Room2")));
    // A quarter of its length, until the shops are open.
    const float left = room.areaData->spawnDataHolder->secondBetweenSpawn / 4 - 1.5f;
    EXPECT_EQ(room.spawnTimers[0]->txt_timer->text, fmt::format("00:{:02}", int(left)));

    // Stops half a second before the countdown ends, where the room must still be clear. The full
    // second after it crosses the end and the enemies return.
    StepSeconds(left - 0.5f);
    EXPECT_TRUE(room.isRoomClear());
    StepSeconds(1);
    EXPECT_FALSE(room.isRoomClear());
    EXPECT_TRUE(CanWalkTo(Room("Room2")));
    ClearRoom(room);
    EXPECT_EQ(UplEventConstTable::levelEndUplEventData.kill_num_Count, room.killCount);
}

TEST_F(Rooms, TheLastLiveEnemyClearsNothingWhileMoreAreToCome) {
    EnterLevel(0);
    MansionRoom& room = Room("Room1");
    ClearRoom(room);
    room.spawnTimers[0]->ResetTimer();
    ASSERT_TRUE(StepUntil([&] { return !room.characters.empty(); }, 1));
    // Loops over a copy, because a death can take the enemy out of room.characters while the loop
    // is running.
    for (const auto& enemy : std::vector(room.characters)) enemy->healthSystemBase->Death(nullptr, 1, nullptr);
    EXPECT_FALSE(room.isRoomClear());
}

TEST_F(Rooms, ClearsEndInInterstitialsOnlyInLaterLevels) {
    EnterLevel(0);
    // The fields are the level and whether the first and the second clear bring an ad: none in
    // level 6, one in level 7, both in level 11.
    for (const auto& [level, isFirstShown, isSecondShown] :
         {std::tuple{6, false, false}, {7, true, false}, {11, true, true}}) {
        DataManager::SetCurrentLevel(level);
        RewardedManager::SetIsVendorBefore(true);
        LoadScene("GameScene");
        StepSeconds(1.5f);
        for (const auto& [name, isShown] : {std::pair{"Room1", isFirstShown}, {"Room2", isSecondShown}}) {
            ClearRoom(Room(name));
            EXPECT_EQ(Time::Scale() == 0, isShown) << name << " of level " << level;
            // Waits until the game runs again, so the next clear does not fall into the pause.
            ASSERT_TRUE(StepUntil([] { return Time::Scale() == 1; }, 5));
        }
    }
}

TEST_F(Rooms, TheChestHoldsBackCountdownTeleportAndHostageUntilItIsClaimed) {
    EnterLevel(0);
    MansionRoom& room = Room("BossRoom");
    const Handle<Chest> chest = FindInScene<Chest>();
    const Handle<RescueSystem> cage = FindInScene<RescueSystem>();
    ClearRoom(room);
    StepSeconds(2);
    // Joined with "or" under EXPECT_FALSE, so a single one of the three starting early fails the
    // check.
    EXPECT_FALSE(room.spawnTimers[0]->isTimerActive || IsTeleportOpen() || cage->isRescued);

    PutPlayerAt(chest->Position() + Vec3{0, 0, -4});
    ASSERT_TRUE(StepUntil([&] { return chest->isInteracted; }, 1));
    chest->Exit();
    chest->Open();
    EXPECT_TRUE(room.spawnTimers[0]->isTimerActive && IsTeleportOpen() && cage->isRescued);
    // The player cannot steer while the hostage is being freed, and gets the joystick back when
    // the rescue is done.
    EXPECT_FALSE(Player::Instance->playerJoystick->isActive);
    ASSERT_TRUE(StepUntil(RescueSystem::IsRescueDone, 10));
    EXPECT_TRUE(Player::Instance->playerJoystick->isActive);

    PutPlayerAt(NextLevelTeleport::instance->Position());
    Play("until scene MetaScene within 2 \n expect saved PlayerLevel = 1 \n expect saved IsRewardsClaimed0 = 1");
}

TEST_F(Rooms, TheTutorialsPortalLeadsToTheMapWithoutRaisingTheLevel) {
    TutorialManager::SetKillEnemy(false);
    EnterLevel(0);
    // Cleared first, so that the immunity seen below must come from the portal.
    Player::Instance->healthSystemBase->isImmune = false;
    const int plays = DataManager::PlayerPlayCount();
    FindInScene<Portal>()->Interact(*Player::Instance);
    EXPECT_TRUE(Player::Instance->healthSystemBase->isImmune);
    // A second touch during the departure must do nothing more: the play count below may rise by
    // just one.
    FindInScene<Portal>()->Interact(*Player::Instance);
    Play("until scene MetaScene within 2.2 \n expect saved PlayerLevel = 0 \n expect saved Teleport = 1");
    Step();
    EXPECT_EQ(DataManager::PlayerPlayCount(), plays + 1);
    Play("expect event newguide_in_ \n expect event newguide_compele_");
}

TEST_F(Rooms, ARescueWithoutTeleportOrPlayerStillEnds) {
    // With the rewards already claimed the chest holds nothing back, so clearing the boss room
    // starts the rescue by itself. The rescue then has to end without a teleport to head for and
    // with the player dead.
    Chest::SetIsRewardsClaimed(true);
    EnterLevel(0);
    Destroy(NextLevelTeleport::instance->GetObject());
    ClearRoom(Room("BossRoom"));
    StepSeconds(1);
    KillPlayer();
    EXPECT_TRUE(StepUntil(RescueSystem::IsRescueDone, 4));
    EXPECT_EQ(CameraController::Instance->followSpeed, 1);
}

TEST_F(Rooms, ATeleportThatClosesWhileItRisesStaysShut) {
    Chest::SetIsRewardsClaimed(true);
    EnterLevel(0);
    NextLevelTeleport& teleport = *NextLevelTeleport::instance;
    teleport.Open();
    StepSeconds(0.9f);
    // Closes the teleport in the middle of its opening. What is left of the opening must not run
    // on and enable the collider or raise the gate again.
    teleport.Close();
    StepSeconds(3);
    EXPECT_FALSE(IsTeleportOpen());
    EXPECT_EQ(teleport.portalCenter->LocalScale(), Vec3::Zero());
    EXPECT_LT(teleport.portalGate->Position().y, -5);
}

TEST_F(Rooms, AHealPickupComesOnlyToAHurtPlayerAndAsksAgainAfterASkippedAd) {
    EnterLevel(0);
    // 61 and 59 lie either side of the limit: the first clear must drop no pickup, the second must
    // drop one.
    SetPlayerHealth(61);
    ClearRoom(Room("Room2"));
    EXPECT_FALSE(Health::instace);
    SetPlayerHealth(59);
    ClearRoom(Room("Room1"));
    ASSERT_TRUE(Health::instace);

    Play("ads skip");
    PutPlayerAt(Health::instace->Position());
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 0; }, 2.5f));
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 1; }, 4));
    Play("ads watch");
    // The player has not moved since the skipped ad, so the pickup must ask again while he is
    // still standing on it.
    ASSERT_TRUE(StepUntil([] { return !Health::instace; }, 6));
    EXPECT_FLOAT_EQ(Player::Instance->playerHealthSystem->CurrentPlayerHealthPercentage(), 100);
}

TEST_F(Rooms, APlayerWhoDiesOnAHealPickupIsShownNoAd) {
    EnterLevel(0);
    SetPlayerHealth(30);
    ClearRoom(Room("Room1"));
    PutPlayerAt(Health::instace->Position());
    StepSeconds(1);
    // Makes sure that the pickup is already being taken, since otherwise the death would have
    // nothing to interrupt.
    ASSERT_TRUE(Health::instace->TakeSection);
    KillPlayer();
    // StepUntil is meant to run out here: two more seconds pass in which no ad may stop the time.
    EXPECT_FALSE(StepUntil([] { return Time::Scale() == 0; }, 2));
}

TEST_F(Rooms, AShortCountdownResumesWhereItStood) {
    TutorialManager::SetAllShopsUnlocked(false);
    EnterLevel(0);
    SpawnTimer& timer = *Room("Room1").spawnTimers[0];
    ClearRoom(Room("Room1"));
    StepSeconds(2.5f);
    const std::string shown = timer.txt_timer->text;
    // Continuing must pick up the time that was left and not start the count afresh, so the text
    // is the same right away.
    timer.ContinueTimer();
    EXPECT_EQ(timer.txt_timer->text, shown);
}

TEST_F(Rooms, AHelperWhoLeavesOneRoomKeepsTheNext) {
    EnterLevel(0);
    const Handle<HelperBase> helper = Template<HelperBase>("Helpers/Melee").Instantiate(Player::Instance->Position());
    Collider& body = *helper->GetComponent<Collider>();
    // Feeds the contacts in by hand, in the order of a walk through a doorway where both areas
    // overlap. Room2 begins before Room1 ends, so the late end of Room1 must not clear the room
    // that has replaced it.
    Room("Room1").mansionTriggerArea->ContactBegan(body);
    Room("Room2").mansionTriggerArea->ContactBegan(body);
    Room("Room1").mansionTriggerArea->ContactEnded(body);
    EXPECT_EQ(helper->currentMansionRoom, &Room("Room2"));
    Room("Room2").mansionTriggerArea->ContactEnded(body);
    EXPECT_FALSE(helper->currentMansionRoom);
}

}  // namespace

}  // namespace game
