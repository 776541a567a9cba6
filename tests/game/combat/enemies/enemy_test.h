// The first island's boss room with its boss taken out, and in it a hero who stands still, strikes nobody and outlasts
// any fight.
#pragma once

#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/world/world_test.h"

namespace game {

class EnemyTest : public WorldTest {
protected:
    void SetUp() override;

    // A shown enemy of data/Enemies.json, this far beyond the hero.
    Handle<EnemyBase> Summon(std::string_view kind, float distance = 10);
    static void Strike(EnemyBase& enemy, float damage, SkillScriptable* skill = nullptr);
    static void Kill(EnemyBase& enemy) { Strike(enemy, 1e9f); }
    void ReviveHero();

    Handle<MansionRoom> room;
    // The damage of every hit that the hero has taken.
    std::vector<float> wounds;

private:
    void PrepareHero();
};

}  // namespace game
