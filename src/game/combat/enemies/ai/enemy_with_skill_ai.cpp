/*
 * Chooses a target each frame, then either turns to it and casts when the delay has passed, or
 * chases it unless a swing is under way.
 */
#include "game/combat/enemies/ai/enemy_with_skill_ai.h"

#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_skill_system.h"

namespace game {

REGISTER_COMPONENT(EnemyWithSkillAI);

void EnemyWithSkillAI::Describe(Fields& fields) {
    BIND_FIELDS(fields, delay);
}

void EnemyWithSkillAI::AttackState() {
    CharacterBase& target = ChooseTarget();
    if (Skills().IsAttackDistance(target.Position())) {
        Face(target.Position());
        SetWalking(false);
        CastWhenDue(target);
    } else if (!IsSwinging()) {
        Chase(target.Position());
    }
}

void EnemyWithSkillAI::CastWhenDue(CharacterBase& target) {
    // With delay 3 and a try at second 10, the next comes in the first frame after second 13.
    if (Time::Now() <= lastAttack + delay) return;
    Skills().BeginAttack(&target);
    lastAttack = Time::Now();
}

}  // namespace game
