/*
 * Follows coins, graves, keys, boosts and gems from their drop until they are credited or gone.
 * The tests let the flight run for a set time, or cut it short with a death or a scene change, and
 * then compare the saved values. A Handle to a pickup turns false once its object is destroyed,
 * which is how a test tells a waiting pickup from a taken one.
 */
#include "engine/ui/button.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/world/bonus/bonus_level_key.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/pickups/death_soul.h"
#include "game/world/pickups/drop_coin.h"
#include "game/world/pickups/gem.h"
#include "game/world/pickups/rewarded_item.h"
#include "game/world/rooms/mansion_gold_spawner.h"
#include "game/world/world_test.h"

namespace game {

namespace {

using Pickups = WorldTest;

TEST_F(Pickups, CoinsPayOnceWhetherOrNotTheyAreCollected) {
    EnterLevel(0);
    MansionGoldSpawner& far = Room("Room2").GetObject().AddComponent<MansionGoldSpawner>();
    far.Init(Room("Room2")).BeginSpawn();
    const Vec3 spot = Player::Instance->Position();
    DropCoin::Drop(spot, 7)->Jump(spot, spot + Vec3::Right(), 7);
    StepSeconds(1);
    EXPECT_EQ(DataManager::Currency(), 0);
    StepSeconds(2);
    EXPECT_EQ(DataManager::Currency(), 7);

    // With a goldPrize of 440 this is 11 * 10 = 110. Leaving the scene must pay out the coins
    // still lying in Room2, and the exact sum below also shows that the first 7 are not paid
    // twice.
    const int sprayed = 11 * (Room("Room2").areaData->goldPrize / 44);
    LoadScene("MetaScene");
    Step(2);
    EXPECT_EQ(DataManager::Currency(), 7 + sprayed);
}

TEST_F(Pickups, TheGraveGivesItsSoulsBackAndTheNextDeathRemovesAnOlderOne) {
    EnterLevel(0);
    DataManager::SetSoul(37);
    KillPlayer();
    EXPECT_EQ(DataManager::Soul(), 0);
    ASSERT_EQ(FindAllInScene<DeathSoul>().size(), 1u);
    RewardedManager::instance->Revive();
    StepSeconds(3);
    EXPECT_NEAR(DataManager::Soul(), 37, 0.01f);
    EXPECT_FALSE(FindInScene<DeathSoul>());

    KillPlayer();
    RewardedManager::instance->Revive();
    // Moves the player away before the new grave can give its souls back. They are still in it at
    // the next death, which removes it and leaves no other in its place.
    PutPlayerAt({0, 0, 15});
    ASSERT_TRUE(FindInScene<DeathSoul>());
    KillPlayer();
    EXPECT_FALSE(FindInScene<DeathSoul>());
}

TEST_F(Pickups, AKeyWhoseFlightIsCutShortWaitsForTheRevivedPlayer) {
    EnterLevel(0);
    const Vec3 spot = Player::Instance->Position() + Vec3::Right() * 3;
    const Handle<BonusLevelKey> key = BonusLevelObserver::instance->bonusLevelKey.Instantiate(spot);
    key->currentRoom = &Room("Room1");
    key->Jump(spot, spot);
    // The death falls in the middle of the key's flight. The key must neither be credited to a
    // dead player nor vanish.
    StepSeconds(1.3f);
    KillPlayer();
    StepSeconds(1);
    ASSERT_TRUE(key);
    RewardedManager::instance->Revive();
    Play("until saved Key = 1 within 2");
}

TEST_F(Pickups, TheFirstClearDropsABoostThatWaitsToBeFetched) {
    EnterLevel(0);
    ClearRoom(Room("Room1"));
    const Handle<RewardedItem> item = FindInScene<RewardedItem>();
    ASSERT_TRUE(item);
    EXPECT_FALSE(FindInScene<BonusLevelKey>());
    // The button is looked up while the item still exists, because its type is read from the item.
    const Handle<RewardButton> button = RewardedManager::instance->ButtonOf(item->type);
    StepSeconds(3);
    PutPlayerAt(item->Position());
    EXPECT_TRUE(StepUntil([&] { return button->IsTaken(); }, 8));
    EXPECT_EQ(button->FreeCount(), 1);
}

TEST_F(Pickups, AGemFliesToTheHudAndCreditsNothing) {
    EnterLevel(0);
    const Vec3 spot = Player::Instance->Position() + Vec3::Right() * 12;
    const Handle<Gem> gem = Template<Gem>("Pickups/Gem").Instantiate(spot);
    gem->Jump(spot, spot + Vec3::Forward());
    Play("until shown GemIcon within 3 \n until hidden GemIcon within 0.4 \n wait 0.5 \n expect saved Currency = 0");
    EXPECT_FALSE(gem);
}

}  // namespace

}  // namespace game
