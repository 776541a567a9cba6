/*
 * Holds the common part of a character's attack: its damage, its sound, the end of a swing, and a
 * strike on everything in the effect range.
 */
#include "game/combat/characters/attack_system_base.h"

#include "game/combat/skills/effect_range.h"
#include "game/combat/skills/skill_base.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {

void AttackSystemBase::Describe(Fields& fields) {
    BIND_FIELDS(fields, attackRange, soundHolder, cooldown);
}

AttackSystemBase* AttackSystemBase::Init(CharacterBase* character) {
    characterBase = character;
    return this;
}

void AttackSystemBase::SwordSound() {
    if (soundHolder) soundHolder->PlaySound();
}

void AttackSystemBase::EndAttack() {
    // The time is taken when the attack ends, not when it begins.
    lastAttackTime = Time::Now();
    isAttack = false;
}

float AttackSystemBase::CalculateDamage() {
    return characterBase->characterStats.damage;
}

void AttackSystemBase::HitAllInReach() {
    // Position and damage are worked out once, as the strike starts.
    Start(Strike::HitInTurn({characterBase, Position(), CalculateDamage()}, characterBase->effectRange->GetList()));
}

}  // namespace game
