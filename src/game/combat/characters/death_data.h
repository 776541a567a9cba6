// The record that every death raises.
#pragma once

#include "game/combat/enemies/enemy_type.h"
#include "game/prelude.h"

namespace game {

class CharacterBase;
struct SkillScriptable;

struct DeathData {
    Handle<CharacterBase> characterBase;
    // The killer; recorded only for enemies and bosses.
    Handle<CharacterBase> origin;
    EnemyType enemyType{};
    bool isBoss = false;
    // None for a sword swing.
    SkillScriptable* killSkill = nullptr;
    float damage = 0;
    // The killer is the player, his helper or his pet.
    bool isKillByPlayer = false;
    EnemyScale enemyScale{};
};

}  // namespace game
