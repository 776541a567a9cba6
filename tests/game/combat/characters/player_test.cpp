// The hero, his joystick and his camera, in the shipped level scene.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/player/item.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/characters/player/player_attack_system.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_interact.h"
#include "game/combat/characters/player/player_items.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/characters/player/player_skill_system.h"
#include "game/combat/enemies/enemy_test.h"
#include "game/combat/skills/effect_range.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/combat/skills/static_effect_range.h"
#include "game/foundation/data/difficulty_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/touch_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/meta/meta_data.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_keeper.h"
#include "game/world/town/shop_unlocker.h"
#include "game/world/town/town.h"

namespace game {
namespace {

using testing::ElementsAre;

class Hero : public EnemyTest {
protected:
    // These are static and survive the scene, so a boost or vendor reward set here would change
    // the hero of the next test.
    ~Hero() override {
        RewardedManager::ResetVendorRewards(true);
        MetaData::IsBoostedStart = MetaData::IsLevelDone = false;
    }

    // Fetched anew on each call, because the instance changes when a hero dies and another takes
    // his place.
    static Player& Him() { return *Player::Instance; }
    static PlayerHealthSystem& Body() { return *Him().playerHealthSystem; }

    // Stands in the hero's reach, does nothing and outlasts the test.
    Handle<EnemyBase> Dummy() {
        const Handle<EnemyBase> enemy = Summon("giant", 2);
        enemy->healthSystemBase->SetHealth(1e6f);
        enemy->GetComponent<NavAgent>()->SetEnabled(false);
        return enemy;
    }
};

TEST_F(Hero, TheShieldTakesAHitFirstAndHeDiesBelowOneHealth) {
    struct Case {
        float shield, health, damage, shieldAfter, healthAfter;
    };
    for (const Case& hit :
         {Case{30, 100, 12.2f, 17, 100}, {5, 100, 12, 0, 93}, {12, 0.5f, 12, 0, 0.5f}, {0, 2, 0.2f, 0, 1}}) {
        Body().extraHealth = hit.shield;
        Body().SetHealth(hit.health);
        Body().Hit(nullptr, {}, hit.damage, nullptr);
        EXPECT_EQ(Body().extraHealth, hit.shieldAfter);
        EXPECT_EQ(SavedValues::GetFloat("PlayerHealth", -1), hit.healthAfter);
    }
    Body().SetImmune(true);
    Body().Hit(nullptr, {}, 50, nullptr);
    // The full rounded hit is reported, the shield's part included, and the hit on the immune hero
    // adds no entry.
    EXPECT_THAT(wounds, ElementsAre(13, 12, 12, 1));
    ASSERT_TRUE(Him().IsAlive());

    float fatalDamage = 0;
    Him().OnDeathEvent.Subscribe(&Him(), [&](const DeathData& death) { fatalDamage = death.damage; });
    Body().SetImmune(false);
    Body().extraHealth = 5;
    Body().SetHealth(7.5f);
    // The shield takes 5 and 7 get through, leaving 0.5, which is below one and fatal. The death
    // reports those 7, not the whole 12.
    Body().Hit(nullptr, {}, 12, nullptr);
    EXPECT_EQ(fatalDamage, 7);
    EXPECT_EQ(Body().Health(), Him().characterStats.health) << "the next hero starts with full health";
}

TEST_F(Hero, AHealSpillsIntoTheVendorsShield) {
    Him().characterStats.health = 200;
    RewardedManager::IsVendorExtraHealth = true;
    RewardedManager::vendorExtraHealth = 40;
    Body().SetHealth(150);
    Body().extraHealth = 10;
    // 150 / (200 + 40): the vendor's shield raises the maximum, but the 10 he has of it are not
    // counted as health.
    EXPECT_FLOAT_EQ(Body().CurrentPlayerHealthPercentage(), 62.5f);

    // The percentage is of 240, so 25 gives 60: 50 fill his health and the other 10 raise the
    // shield from 10 to 20. The next heal is worth 120, and the shield stops at its maximum of 40.
    Body().Heal(25);
    EXPECT_FLOAT_EQ(Body().Health(), 200);
    EXPECT_NEAR(Body().extraHealth, 20, 0.001f);
    Body().Heal(50);
    EXPECT_EQ(Body().extraHealth, 40);
}

TEST_F(Hero, HisOutfitGivesHisStatsAndAPurchaseKeepsHisShareOfHealth) {
    PlayerItems& items = *Him().playerItems;
    const CharacterStats& stats = Him().characterStats;
    items.UpdateOutfit(false);
    // A copy, since stats is a reference and changes with each later update of the outfit.
    const CharacterStats plain = stats;
    EXPECT_EQ(Body().Health(), plain.health) << "saved health is cut to the maximum";

    Body().SetHealth(plain.health / 2);
    DataManager::SetArmorLevel(20);
    // With true, a purchase, half health stays half of the larger maximum. With false, further
    // down, the saved 10 stays 10.
    items.UpdateOutfit(true);
    EXPECT_GT(stats.health, plain.health);
    EXPECT_FLOAT_EQ(Body().Health(), stats.health / 2);
    for (const Item* item : items.Items) EXPECT_EQ(item->Shape() > 0, item->type == ItemType::armor);

    DataManager::SetArmorLevel(1);
    Body().SetHealth(10);
    MetaData::IsBoostedStart = true;
    RewardedManager::vendorAttackMultiplier = 2;
    items.UpdateOutfit(false);
    EXPECT_EQ(Body().Health(), 10);
    EXPECT_FLOAT_EQ(stats.health, plain.health + 0.3f * Balance().GetArmor(1, ItemType::boots));
    // 2.6 is the vendor's 2 times 1.3, so the two bonuses multiply. The boosted start also adds
    // three tenths of the boots to his health.
    EXPECT_FLOAT_EQ(stats.damage, plain.damage * 2.6f);
}

TEST_F(Hero, SwingsFourTimesForEachOfHisSkillsInTurnButNotAtTheImmune) {
    const auto& catalogue = GamePlayManager::Instance->SkillScriptables;
    catalogue[0]->SetIsSelected(true);
    catalogue[1]->SetIsSelected(true);
    Him().playerSkillSystem->SetSkillSet();
    const Handle<EnemyBase> enemy = Dummy();
    enemy->healthSystemBase->isImmune = true;
    Him().playerAgent->SetEnabled(true);

    std::string moves;
    Him().animationSystemBase->animator->OnClipEvent.Subscribe(&Him(), [&](std::string_view event) {
        // Swings and casts go into one string, which checks their order as well as their number.
        if (event == "Attack") moves += '/';
        if (event == "Skill") moves += std::to_string(Him().playerSkillSystem->currentSkillIndex);
    });
    StepSeconds(2);
    EXPECT_EQ(moves, "");

    enemy->healthSystemBase->isImmune = false;
    // Three rounds of four swings and a cast make 15 characters. The third cast is skill 0 again,
    // so the choice wraps round after the last one.
    StepUntil([&] { return moves.size() == 15; }, 30);
    EXPECT_EQ(moves, "////0////1////0");

    // Also with the last skill put away in mid-cast.
    Him().playerSkillSystem->SetSkillSet({});
    moves.clear();
    StepUntil([&] { return moves.size() == 6; }, 30);
    EXPECT_EQ(moves, "//////");
}

TEST_F(Hero, ASwingHitsHisWholeReachOverAFewFramesAndTheReachForgetsTheDead) {
    std::vector<Handle<EnemyBase>> enemies;
    int hits = 0;
    for (int i = 0; i < 8; ++i) {
        enemies.push_back(Dummy());
        enemies.back()->healthSystemBase->OnHit.Subscribe(&Him(), [&] { ++hits; });
    }
    Kill(*enemies.back());
    ASSERT_EQ(Him().effectRange->GetCount(), 7);

    // The killed enemy was subscribed as well, so the count starts afresh here.
    hits = 0;
    // One enemy is hit at once and three in each frame after: 1, then 4, then 7. Every living
    // enemy is hit once and the dead one is not.
    Him().attackSystemBase->ApplyDamage();
    EXPECT_EQ(hits, 1);
    Step();
    EXPECT_EQ(hits, 4);
    Step();
    EXPECT_EQ(hits, 7);
}

TEST_F(Hero, ATickingZoneForgetsWhoeverDiesInIt) {
    const Handle<EnemyBase> enemy = Dummy();
    Object& object = Spawn(R"({"components": {"StaticEffectRangeContinues": {},
        "SphereCollider": {"isTrigger": true, "layer": "Sensor", "sees": ["Player", "Enemy"], "radius": 8}}})");
    object.SetPosition(Him().Position());
    SkillScriptable skill{.secondPerDamage = 0.5f};
    object.GetComponent<StaticEffectRangeContinues>()->SetActive(true, nullptr, &skill, 3);
    // Gives the trigger time to notice the hero and the enemy before the enemy dies inside it.
    Step(2);
    Kill(*enemy);
    wounds.clear();
    // 1.1 seconds hold two ticks of 0.5, each for the 3 passed above. The hero must still be hurt
    // although another one in the zone has died.
    StepSeconds(1.1f);
    EXPECT_THAT(wounds, ElementsAre(3, 3));
    // The zone was given the address of skill, a local, so it has to go while skill still exists.
    DestroyNow(&object);
}

TEST_F(Hero, ASecondSlowReplacesTheTimeLeftOfTheFirst) {
    MovementSystemBase& legs = *Dummy()->movementSystemBase;
    legs.SetMovementSpeed(0.5f, true, 3);
    StepSeconds(1);
    legs.SetMovementSpeed(0.5f, true, 3);
    // 3.9 seconds after the first slow but 2.9 after the second. A timer left over from the first
    // would have ended the slow at 3, and adding up the times would keep it until 6.
    StepSeconds(2.9f);
    EXPECT_EQ(legs.agent->speed, legs.movementSpeed / 2);
    StepSeconds(0.2f);
    EXPECT_EQ(legs.agent->speed, legs.movementSpeed);
}

TEST_F(Hero, TheTeleportCountsOnceAndNothingHurtsHimInIt) {
    Him().NextLevelTeleport();
    Body().Hit(nullptr, {}, 1e9f, nullptr);
    StepSeconds(0.3f);
    // The second call falls into the running teleport, and the saved level and play count must
    // still go up by one only.
    Him().NextLevelTeleport();
    Play(
        "until scene MetaScene within 10 \n wait 1 \n expect saved PlayerLevel = 1 \n expect saved PlayerPlayCount = "
        "1");
}

TEST_F(Hero, TheStickFollowsAFingerBeyondItsRadiusAndHeWalksAsFarAsItIsPushed) {
    PlayerJoystick& stick = *Him().playerJoystick;
    const float radius = stick.ScreenRadius(), speed = Him().playerAgent->speed;
    const auto push = [&](const char* touch, float share) {
        // The share is a part of the stick's radius to the right of x = 200, so 2 puts the finger
        // at twice the radius.
        Play(fmt::format("{} {} 700", touch, 200 + radius * share));
    };
    const auto pace = [] {
        const Vec3 before = Him().Position();
        Step(6);
        // Six frames times ten are sixty, a full second, so the result compares directly with the
        // speed of the agent.
        return (Him().Position() - before).Flat().Length() * 10;
    };

    push("press", 0);
    push("drag", 0.5f);
    EXPECT_NEAR(pace(), speed / 2, 0.2f);
    push("drag", 2);
    // At twice the radius the direction is cut to one radius, and he walks no faster than his full
    // speed.
    EXPECT_NEAR(stick.CalculateDirection().x, radius, 0.1f);
    EXPECT_NEAR(pace(), speed, 0.1f);
    // The slow is the factor that remains, not the part taken away: 0.2 leaves a fifth of the
    // speed.
    Him().characterEffect.slow = 0.2f;
    EXPECT_NEAR(pace(), speed / 5, 0.1f);

    // A finger that was down all through a freeze starts from rest, and one lifted in a freeze ends the walk.
    stick.SetActive(false);
    EXPECT_EQ(pace(), 0);
    stick.SetActive(true);
    // The finger is still far to the right, but its place on waking counts as the new centre, so
    // he stands until it moves.
    EXPECT_EQ(pace(), 0);
    stick.SetActive(false);
    Play("lift");
    EXPECT_FALSE(Him().playerAgent->isMove);
}

TEST_F(Hero, TheCameraNeverLosesTheCallbackOfAGlideBack) {
    CameraController& camera = *CameraController::Instance;
    int calls = 0;
    const Callback count(&camera, [&] { ++calls; });
    const auto leaveAndGlideBack = [&] {
        camera.MoveTo(Vec3{0, 80, 0}, 0.1f);
        StepSeconds(0.2f);
        camera.MoveToPlayer(0.5f, count);
        // Stops two frames into a glide of half a second, so what follows always interrupts it.
        Step(2);
    };

    leaveAndGlideBack();
    // This glide brings no callback of its own. The one of the glide it replaces must still be
    // called, and just once.
    camera.MoveToPlayer(0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(Distance(camera.Position(), Him().Position() + (camera.isZoomIn ? camera.zoomIn : camera.zoomOut)),
              0.01f);

    leaveAndGlideBack();
    // The hero dies in the middle of a glide towards him. The callback must come all the same, and
    // the camera must follow again.
    KillPlayer();
    Step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(camera.isFollow);
}

class HeroInTown : public WorldTest {};

TEST_F(HeroInTown, TheCameraAnswersAtOnceBeforeItHasEverFollowed) {
    Launch("GameScene");
    bool hasAnswered = false;
    // No frame passes before the check, so the callback has to run inside the call itself.
    CameraController::Instance->MoveToPlayer(1, {CameraController::Instance.Get(), [&] { hasAnswered = true; }});
    EXPECT_TRUE(hasAnswered);
}

TEST_F(HeroInTown, PaysAPadInAtMostThirtyPiecesAndNeverMoreThanHeHas) {
    EnterLevel(0);
    Shop& shop = *Town::instance->magician->shop;
    shop.shopUnlocker->SetUnlockable();
    PlayerInteract& hands = *Player::Instance->playerInteract;
    PutPlayerAt(shop.shopUnlocker->Position());
    int pieces = 0;
    DataManager::OnCurrencyUpdate.Subscribe(&hands, [&] { ++pieces; });

    struct Case {
        float cost, gold;
        int pieces;
        float costAfter, goldAfter;
    };
    // A piece is a thirtieth of the cost but at least 1. For 100 that is 3.33, so 39 gold go in 12
    // pieces, the last one smaller. For 12.3 it is 1, giving 12 whole pieces and one of 0.3. For
    // 500 it is 16.67, thirty times.
    for (const Case& stand :
         {Case{100, 39, 12, 61, 0}, {12.3f, 20, 13, 0, 7.7f}, {500, 600, 30, 0, 100}, {0.4f, 0, 0, 0.4f, 0}}) {
        shop.SetIsUnlocked(false);
        shop.SetLock();
        hands.shopUnlocker = shop.shopUnlocker;
        shop.SetCost(stand.cost);
        DataManager::SetCurrency(stand.gold);
        // Reset after SetCurrency, so that setting the gold is not counted as a piece.
        pieces = 0;
        hands.currentInteractState = InteractState::uninteract;
        StepSeconds(3);
        EXPECT_EQ(pieces, stand.pieces) << stand.cost;
        EXPECT_NEAR(shop.Cost(), stand.costAfter, 0.01f);
        EXPECT_NEAR(DataManager::Currency(), stand.goldAfter, 0.01f);
        // Less than 1 left to pay counts as paid, so the last stand opens at 0.4 without any gold.
        EXPECT_EQ(shop.IsUnlocked(), stand.costAfter < 1);
    }
}

TEST_F(HeroInTown, OpensAKeeperByStandingStillAndMustMoveBeforeTheNextTime) {
    EnterLevel(0);
    const PlayerInteract& hands = *Player::Instance->playerInteract;
    ShopKeeper& keeper = *Town::instance->soulKeeper;
    PutPlayerAt(keeper.playerPos->Position());
    // The hero stands still, but 0.3 seconds only begin the contact; it opens by the end of a full
    // second.
    StepSeconds(0.3f);
    EXPECT_EQ(hands.currentInteractState, InteractState::interactBegin);
    StepSeconds(0.7f);
    EXPECT_EQ(hands.currentInteractState, InteractState::interact);
    keeper.Exit();
    // He has not moved since leaving, so even two seconds of standing on the spot must not open
    // the keeper again.
    StepSeconds(2);
    EXPECT_EQ(hands.currentInteractState, InteractState::interactEnd);
}

}  // namespace
}  // namespace game
