/*
 * Sets up the room and the hero for each test and carries out the fixture's summoning, striking
 * and reviving. SetUp empties the room before it prepares the hero, and ReviveHero prepares him
 * again, because a revived hero has neither the settings nor the subscription that fills `wounds`.
 * Summon needs a living hero to measure its distance from.
 */
#include "game/combat/enemies/enemy_test.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/foundation/data/level_data.h"
#include "game/foundation/utilities/concat.h"

namespace game {

void EnemyTest::SetUp() {
    EnterLevel(0);
    room = &Room("BossRoom");
    DestroyNow(&EnemyHolderBase::instance->GetBoss()->GetObject());
    // The destroyed boss leaves a null entry behind, which would spoil counts of Enemies.
    std::erase(EnemyHolderBase::instance->Enemies, nullptr);
    EnemyHolderBase::instance->EnemyPrefabHandlers.clear();
    PrepareHero();
    PutPlayerAt(room->Position() - Vec3::Forward() * 5);
}

void EnemyTest::PrepareHero() {
    Player& hero = *Player::Instance;
    hero.playerAgent->SetEnabled(false);
    hero.healthSystemBase->StopSequences();
    hero.healthSystemBase->isImmune = false;
    hero.healthSystemBase->SetHealth(hero.characterStats.health = 1e6f);
    hero.healthSystemBase->OnHit.Subscribe(&hero, [this](float damage) { wounds.push_back(damage); });
}

void EnemyTest::ReviveHero() {
    // Either button may be offered, so the wait takes whichever appears.
    ASSERT_TRUE(StepUntil([] { return IsShown("ReviveFree") || IsShown("ReviveForAd"); }, 3));
    StepSeconds(0.5f);
    Play(IsShown("ReviveFree") ? "tap ReviveFree" : "tap ReviveForAd");
    ASSERT_TRUE(StepUntil([] { return Player::Instance != nullptr; }, 5));
    Step(2);
    PrepareHero();
}

Handle<EnemyBase> EnemyTest::Summon(std::string_view kind, float distance) {
    room->enemySpawners.front()->SpawnOne({Asset<EnemyData>::Load(Concat("Enemies#", kind))});
    const Handle<EnemyBase> enemy = EnemyHolderBase::instance->Enemies.back();
    enemy->GetComponent<NavAgent>()->Warp(Player::Instance->Position() + Vec3::Forward() * distance);
    // An enemy cannot be shown in the frame it is made in.
    Step(2);
    return enemy;
}

void EnemyTest::Strike(EnemyBase& enemy, float damage, SkillScriptable* skill) {
    enemy.healthSystemBase->Hit(Player::Instance, Player::Instance->Position(), damage, skill);
}

}  // namespace game
