/*
 * Steps the game through short fights and checks one rule of enemy behaviour at a time, from
 * knockback and the relay of deaths to spawning, casting and the rhythm of bosses. A test usually
 * summons an enemy by kind, acts on it with Strike or Kill, lets game time pass and then reads
 * positions, counters or `wounds`, the hits the hero has taken. Many effects arrive over later
 * frames, so the time stepped between an act and its check is part of the rule. Where a test swaps
 * the room's data or the current mansion, it puts the old value back before it ends.
 */
#include <fmt/format.h>

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/skill_system_base.h"
#include "game/combat/enemies/ai/enemy_ai.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/boss/boss_ai.h"
#include "game/combat/enemies/boss/worm_ai.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/enemies/enemy_test.h"
#include "game/combat/enemies/special/suicide_goblin.h"
#include "game/combat/enemies/special/thief.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/levels/mansion.h"

namespace game {
namespace {

using Enemies = EnemyTest;

TEST_F(Enemies, ABlowRoundsUpAndPushesBySize) {
    SkillScriptable gentle;
    const struct {
        const char* kind;
        SkillScriptable* skill;
        float push;
    } cases[] = {{"goblin", nullptr, 2.5f}, {"orc", nullptr, 1.25f}, {"giant", nullptr, 0}, {"goblin", &gentle, 0}};
    for (const auto& [kind, skill, push] : cases) {
        const Handle<EnemyBase> enemy = Summon(kind);
        // With its AI off it does not walk at the hero, so the change in z is the push alone. The
        // hero stands at a lower z, which makes the push positive.
        enemy->GetComponent<EnemyAI>()->SetEnabled(false);
        enemy->GetComponent<NavAgent>()->Warp(enemy->Position());
        const float before = enemy->Position().z;
        Strike(*enemy, 0.2f, skill);
        StepSeconds(0.3f);
        // The tolerance keeps the sizes apart: a goblin must move between 1.9 and 3.1, an orc
        // between 0.65 and 1.85, and one that is not pushed at most 0.6.
        EXPECT_NEAR(enemy->Position().z - before, push, 0.6f) << kind;
        // A blow of 0.2 costs a whole point, whether or not a skill dealt it.
        EXPECT_EQ(enemy->healthSystemBase->Health(), enemy->characterStats.health - 1);
        Kill(*enemy);
    }
}

TEST_F(Enemies, DeathsAreRelayedOneAFrameAndPaySoulsOnlyToAKillerWithRoomInHisBag) {
    std::vector<int64_t> frames;
    EnemyHolderBase::instance->OnEnemyDieEvent.Subscribe(room.Get(), [&] { frames.push_back(Time::Frame()); });
    const Handle<EnemyBase> paid = Summon("goblin"), unpaid = Summon("orc"), late = Summon("giant", 20);
    Kill(*paid);
    // Without a killer the orc counts as a kill but pays no souls. It is dead by the next line, so
    // naming the hero there must add neither a kill nor souls.
    unpaid->healthSystemBase->Death(nullptr, 1, nullptr);
    unpaid->healthSystemBase->Death(Player::Instance, 1, nullptr);
    StepSeconds(3);
    EXPECT_EQ(DataManager::KillCount(), 2);
    EXPECT_EQ(DataManager::Soul(), 2);
    // An assertion, because the next line reads frames[1]. Both enemies die in one frame, yet the
    // second death is relayed one frame after the first.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);

    const float full = Balance().GetSoulCapacity(DataManager::SoulCapacityLevel());
    // The bag starts at its capacity, so the giant's souls find no room and the count must not
    // move.
    DataManager::SetSoul(full);
    Kill(*late);
    StepSeconds(3);
    EXPECT_EQ(DataManager::Soul(), full);
}

TEST_F(Enemies, AShowDuringAHideWinsAndCountsOnce) {
    const Handle<EnemyBase> enemy = Summon("goblin");
    const int shown = EnemyHolderBase::instance->activeSmallEnemyCount;
    enemy->ActivateEnemy(false);
    // The second hide finds the first still under way and must not lower the count again.
    enemy->ActivateEnemy(false);
    EXPECT_EQ(EnemyHolderBase::instance->activeSmallEnemyCount, shown - 1);
    // The test never asks for the show: the hero is ten units away, near enough for the game to
    // show the enemy again by itself. Its scale must be whole again too, not left where the hide
    // had brought it.
    StepSeconds(0.5f);
    EXPECT_TRUE(enemy->GetObject().IsShown());
    EXPECT_EQ(enemy->GetObject().LocalScale(), Vec3::One());
    EXPECT_EQ(EnemyHolderBase::instance->activeSmallEnemyCount, shown);
}

TEST_F(Enemies, OneThatDiesBeforeItsFirstFrameOrInTheFrameOfItsThrowDiesOnce) {
    // Made and struck in one frame: it cannot be shown yet, and its kind has no death effects waiting.
    room->enemySpawners.front()->SpawnOne({Asset<EnemyData>::Load("Enemies#orc")});
    // A new enemy is appended, so the last one is the one just made. Summon would step two frames,
    // and this case needs none to pass.
    EnemyBase& early = *EnemyHolderBase::instance->Enemies.back();
    const int shown = EnemyHolderBase::instance->activeSmallEnemyCount;
    early.ActivateEnemy(true);
    EXPECT_FALSE(early.isActive);
    EXPECT_EQ(EnemyHolderBase::instance->activeSmallEnemyCount, shown);
    Kill(early);
    StepSeconds(1);

    // Its charge is thrown on a clip event, and the goblin blows itself up with it.
    const int kills = DataManager::KillCount();
    const Handle<EnemyBase> goblin = Summon("suicideGoblin");
    Kill(*goblin);
    // No step lies between the kill and the throw, so both fall in the same frame.
    goblin->GetComponent<SkillSystemBase>()->Attack();
    StepSeconds(3);
    // Exactly one more kill, although the blow and the goblin's own blast could both claim it. The
    // next two checks want no charge left in the scene and the hero unhurt.
    EXPECT_EQ(DataManager::KillCount(), kills + 1);
    EXPECT_FALSE(FindInScene<SuicideTNT>(true));
    EXPECT_TRUE(wounds.empty());
}

TEST_F(Enemies, OnesMadeShownAndHiddenWhileTheHeroIsDeadFightTheNextOne) {
    // Taken while the hero lives, since Player::Instance may be null once he is dead.
    const Vec3 spot = Player::Instance->Position() + Vec3::Forward() * 8;
    KillPlayer();
    // Summon places an enemy relative to the hero, so it is no use while he is dead.
    room->enemySpawners.front()->SpawnOne({Asset<EnemyData>::Load("Enemies#goblin")});
    const Handle<EnemyBase> goblin = EnemyHolderBase::instance->Enemies.back();
    Step(2);
    goblin->ActivateEnemy(true);
    goblin->GetComponent<NavAgent>()->Warp(spot);
    StepSeconds(0.5f);
    goblin->ActivateEnemy(false);
    StepSeconds(0.5f);

    ReviveHero();
    PutPlayerAt(spot - Vec3::Forward() * 2);
    // A wound proves that the goblin found the new hero and does not cling to the dead one.
    EXPECT_TRUE(StepUntil([&] { return !wounds.empty(); }, 10));
}

TEST_F(Enemies, ABossKilledWhereNoMansionIsCurrentMarksNoMansion) {
    // The exchange empties the field and keeps the mansion in a local handle, through which the
    // check still reaches it and the last line restores it.
    const Handle<Mansion> mansion = std::exchange(LevelManagerBase::Instance->currentMansion, nullptr);
    Kill(*Summon("golemBoss", 20));
    StepSeconds(1);
    EXPECT_FALSE(mansion->IsBossKilled());
    LevelManagerBase::Instance->currentMansion = mansion;
}

TEST_F(Enemies, ABossTakesItsSummonsAlongHoweverStrongTheyHaveGrown) {
    const Handle boss(Summon("necromencerBoss", 20).As<Boss>());
    // A summon of a late island has hundreds of thousands of health.
    const Handle<EnemyBase> summon = Summon("skeleton", 15);
    // The inner assignment raises the full health and passes the same value on, so the summon
    // stands at full health.
    summon->healthSystemBase->SetHealth(summon->characterStats.health = 5e5f);
    boss->summons.push_back(summon);
    Kill(*boss);
    // A single frame must be enough for the summon to be destroyed, which is what makes its handle
    // test false.
    Step();
    EXPECT_FALSE(summon);
}

TEST_F(Enemies, ASpawnerInARoomWithoutATableMakesNobody) {
    const Asset<LevelData> shipped = std::exchange(room->areaData, nullptr);
    const size_t before = EnemyHolderBase::instance->Enemies.size();
    EnemySpawner& spawner = Object::Create("Spawner", &room->GetObject()).AddComponent<EnemySpawner>();
    // The new spawner gets one frame of its own before it is told to begin.
    Step();
    spawner.BeginSpawn();
    StepSeconds(2);
    EXPECT_EQ(EnemyHolderBase::instance->Enemies.size(), before);
    room->areaData = shipped;
}

TEST_F(Enemies, ASpawnerTakesItsShareInBurstsAndWaitsWhileTenAreAlive) {
    MansionRoom& first = Room("Room1");
    ClearRoom(first);
    // With one spawner left, the whole table is its share.
    first.enemySpawners.resize(1);
    EnemySpawner& spawner = *first.enemySpawners.front();
    SpawnDataHolder table{.spawnData = {{Asset<EnemyData>::Load("Enemies#goblin"), 15}}};
    LevelData data{.spawnDataHolder = &table};
    // The room now points at a table and data that live in this function, so its own data has to
    // be back before the test returns.
    const Asset<LevelData> shipped = std::exchange(first.areaData, &data);
    spawner.burstCount = 2;

    spawner.BeginSpawn();
    StepSeconds(2);
    EXPECT_EQ(spawner.spawnCount, 12);
    EXPECT_FALSE(spawner.isAllSpawn || first.isRoomClear());
    // Each kill must take the enemy out of aliveEnemies at once, or front() would be the same one
    // three times. That leaves 12 - 3 = 9 alive, fewer than ten, so the spawner goes on and
    // finishes at 18, past the 15 of the table.
    for (int i = 0; i < 3; ++i) Kill(*spawner.aliveEnemies.front());
    StepSeconds(2);
    EXPECT_EQ(spawner.spawnCount, 18);
    EXPECT_TRUE(spawner.isAllSpawn);
    first.areaData = shipped;
}

TEST_F(Enemies, ACasterKnockedOrHiddenInItsCastCastsAgain) {
    for (const bool isHidden : {false, true}) {
        for (const char* kind : {"skeletonArcher", "firespirit", "suicideGoblin", "mindflayer"}) {
            SCOPED_TRACE(fmt::format("{}, {}", kind, isHidden ? "hidden" : "knocked back"));
            const Handle<EnemyBase> enemy = Summon(kind, 12);
            // A handle, because the goblin's blast can destroy the enemy and its skills with it.
            const Handle<SkillSystemBase> skills = enemy->GetComponent<SkillSystemBase>();
            ASSERT_TRUE(StepUntil([&] { return skills->isAttack; }, 10));
            Step(5);
            if (isHidden) {
                // Far enough for the hero to hide it, which cuts its cast clip off.
                const Vec3 post = Player::Instance->Position();
                PutPlayerAt({0, 0, -12});
                EXPECT_TRUE(StepUntil([&] { return !enemy->isActive; }, 2));
                StepSeconds(1);
                PutPlayerAt(post);
            } else {
                Strike(*enemy, 1);
            }
            // Its next cast starts anew; the goblin's ends it with a blast.
            wounds.clear();
            // Starting from true keeps the interrupted cast from counting: a frame without a cast
            // must come first. Casting read as true, true, false, true begins anew at the fourth
            // frame.
            bool wasCasting = true, hasBegunAgain = false;
            const auto castsAgain = [&] {
                const bool isCasting = skills && skills->isAttack;
                hasBegunAgain = hasBegunAgain || (isCasting && !wasCasting);
                wasCasting = isCasting;
                return hasBegunAgain || !wounds.empty();
            };
            EXPECT_TRUE(StepUntil(castsAgain, 30));
            if (enemy) Kill(*enemy);
            // Lets whatever the last case left behind run out before the next enemy comes.
            StepSeconds(6);
        }
    }
}

TEST_F(Enemies, ArchersOfOneGroupDrawTogetherAndBackAwayOnlyAtHome) {
    std::vector<Handle<EnemyBase>> archers;
    for (int i = 0; i < 4; ++i) {
        archers.push_back(Summon("skeletonArcher", 5));
        // Without a spawner an archer has no home to back away in, so the group should stay near
        // the five units at which it was summoned.
        archers.back()->currentEnemySpawner = nullptr;
    }
    const auto isDrawing = [&](int i) { return archers[i]->GetComponent<SkillSystemBase>()->isAttack; };
    ASSERT_TRUE(StepUntil([&] { return isDrawing(0); }, 10));
    // Read in the very frame in which the first archer is seen drawing.
    EXPECT_TRUE(isDrawing(3));
    EXPECT_LT(Distance(archers[0]->Position(), Player::Instance->Position()), 9);

    EnemySpawner& home = *room->enemySpawners.front();
    home.radius = 20;
    archers[0]->currentEnemySpawner = &home;
    // Given a home of radius 20, the same archer retreats until it stands between 9.6 and 11 units
    // from the hero.
    StepSeconds(3);
    EXPECT_NEAR(Distance(archers[0]->Position(), Player::Instance->Position()), 10.3f, 0.7f);
}

TEST_F(Enemies, AMassacreOutgrowsThePoolOfDeathEffects) {
    std::vector<Handle<EnemyBase>> horde;
    for (int i = 0; i < 80; ++i) horde.push_back(Summon("spiderling"));
    for (const Handle<EnemyBase>& enemy : horde) Kill(*enemy);
    // Deaths are relayed one a frame, so 80 of them need 80 frames, which three seconds hold at
    // any rate above 27 frames a second.
    StepSeconds(3);
    EXPECT_EQ(DataManager::KillCount(), 80);
}

TEST_F(Enemies, AMindFlayerTeleportsWhenHitAlsoAfterATeleportWasCutShort) {
    const Handle<EnemyBase> flayer = Summon("mindflayer");
    SkillScriptable gentle;
    // A default skill does not push, so a change of position can only be the teleport. The hero
    // dies before this first one gets a frame to finish.
    Strike(*flayer, 1, &gentle);
    KillPlayer();
    StepSeconds(1);
    ReviveHero();
    const Vec3 before = flayer->Position();
    Strike(*flayer, 1, &gentle);
    // The teleport falls between 0.6 and 0.8 seconds after the blow.
    StepSeconds(0.6f);
    EXPECT_EQ(flayer->Position(), before);
    StepSeconds(0.2f);
    EXPECT_NE(flayer->Position(), before);
}

TEST_F(Enemies, AThiefIsImmortalUntilItHasStolenAndGivesTheSoulsBack) {
    // One that no spawner made (a summon) runs where it likes.
    for (const bool hasHome : {true, false}) {
        DataManager::SetSoul(100);
        wounds.clear();
        const Handle<EnemyBase> thief = Summon("thiefGoblin");
        if (!hasHome) thief->currentEnemySpawner = nullptr;
        const float prize = thief->soulBase;
        // This blow must do nothing, or the thief would never get to halve the 100 souls to 50.
        Kill(*thief);
        ASSERT_TRUE(StepUntil([] { return DataManager::Soul() == 50; }, 5)) << hasHome;
        const float caughtAt = Distance(thief->Position(), Player::Instance->Position());
        StepSeconds(1);
        EXPECT_TRUE(IsShown("Toast/Icon")) << "a player who reads no Chinese sees what happened";
        StepSeconds(3);
        EXPECT_EQ(wounds.size(), 1u) << hasHome;
        if (!hasHome) EXPECT_GT(Distance(thief->Position(), Player::Instance->Position()), caughtAt + 3);
        Kill(*thief);
        StepSeconds(3);
        // The 50 stolen souls come back to the 50 that were left, and twice the thief's soulBase
        // is paid on top.
        EXPECT_EQ(DataManager::Soul(), 100 + 2 * prize) << hasHome;
    }
}

TEST_F(Enemies, BossesKeepTheirRhythm) {
    // S is a swing, and a digit the index of a skill.
    const std::pair<const char*, std::string> cases[] = {
        {"dragonBoss", "SSS0SSS1SSS0"}, {"beholderBoss", "11101110"}, {"necromencerBoss", "000010"}};
    for (const auto& [kind, expected] : cases) {
        const Handle<EnemyBase> boss = Summon(kind, 24);
        const SkillSystemBase& skills = *boss->GetComponent<SkillSystemBase>();
        std::string seen;
        char last = 0;
        StepUntil(
            [&] {
                const char now = skills.isAttack                    ? char('0' + skills.currentSkillIndex)
                                 : boss->attackSystemBase->isAttack ? 'S'
                                                                    : 0;
                // Only a change to something other than idle is written down, so an act that lasts
                // many frames adds one character. Frames of S, S, idle, S, idle, skill 0 give
                // "SS0"; the character '0' is not the zero that stands for idle.
                if (std::exchange(last, now) != now && now) seen += now;
                return seen.size() == expected.size();
            },
            60);
        EXPECT_EQ(seen, expected);
        Kill(*boss);
        Step();
    }
    // Here a mansion is current, so the deaths of its bosses do mark it.
    EXPECT_TRUE(Mansion::instance->IsBossKilled());
}

TEST_F(Enemies, ABlastHitsUpToTheEdgeOfItsTelegraphAndNoFurther) {
    const Handle<EnemyBase> boss = Summon("minatourBoss");
    SkillSystemBase& skills = *boss->GetComponent<SkillSystemBase>();
    for (const float beyondEdge : {-0.4f, 0.4f}) {
        ASSERT_TRUE(StepUntil([&] { return skills.isAttack; }, 20));
        StepSeconds(0.3f);
        wounds.clear();
        // attackRange holds a squared distance, hence the root. The hero is put 0.4 inside the
        // edge first and 0.4 outside it the second time.
        PutPlayerAt(boss->Position() + Vec3::Right() * (std::sqrt(skills.attackRange) + beyondEdge));
        StepUntil([&] { return !skills.isAttack; }, 5);
        EXPECT_EQ(wounds.size(), beyondEdge < 0 ? 1u : 0u);
    }
}

TEST_F(Enemies, AWormThatIsDivingWhenTheHeroDiesStandsUpMortal) {
    const Handle<EnemyBase> worm = Summon("wormBoss", 20);
    // The dive has to be under way when the hero dies, since it is the interrupted dive that could
    // leave the worm immune and out of sight.
    ASSERT_TRUE(StepUntil([&] { return worm->GetComponent<WormAI>()->isDiveBegin; }, 1));
    KillPlayer();
    StepSeconds(4);
    EXPECT_FALSE(worm->healthSystemBase->isImmune);
    EXPECT_TRUE(worm->GetComponent<WormAI>()->graphic->IsShown());
    ReviveHero();
    EXPECT_TRUE(StepUntil([&] { return !wounds.empty(); }, 10));
}

}  // namespace

}  // namespace game
