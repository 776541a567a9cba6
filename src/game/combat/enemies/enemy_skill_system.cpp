/*
 * Ties a cast to its animation: the base system decides first, and only an accepted cast sets off
 * the attack, so a refused one leaves the animator alone.
 */
#include "game/combat/enemies/enemy_skill_system.h"

#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/character_base.h"

namespace game {

REGISTER_COMPONENT(EnemySkillSystem);
REGISTER_COMPONENT(EnemyWithSkillAnimationEventHandler);

bool EnemySkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (!SkillSystemBase::BeginAttack(newTarget)) return false;
    characterBase->animationSystemBase->AttackAnimation(AnimationKey::Attack, false);
    return true;
}

}  // namespace game
