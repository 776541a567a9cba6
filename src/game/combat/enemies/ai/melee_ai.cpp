/*
 * Picks a target, closes the distance and starts a swing through the attack system, with no timer
 * of its own.
 */
#include "game/combat/enemies/ai/melee_ai.h"

#include "game/combat/characters/attack_system_base.h"
#include "game/combat/enemies/enemy_base.h"

namespace game {

REGISTER_COMPONENT(MeleeAI);

void MeleeAI::AttackState() {
    CharacterBase& target = ChooseTarget();
    // A running swing is left to finish, without a new chase or a second start.
    if (IsSwinging()) return;
    if (!enemy->attackSystemBase->IsAttackDistance(target.Position())) return Chase(target.Position());
    Face(target.Position());
    enemy->attackSystemBase->BeginAttack(&target);
    SetWalking(false);
}

}  // namespace game
