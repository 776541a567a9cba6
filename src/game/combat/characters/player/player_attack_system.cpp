/*
 * Carries a sword swing from its start to its end. BeginAttack marks the swing as running and sets
 * up its clip, ApplyDamage hits whoever is in reach, and EndAttack closes it.
 */
#include "game/combat/characters/player/player_attack_system.h"

#include "engine/animation/animator.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/player/item.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/haptic_manager.h"

namespace game {

REGISTER_COMPONENT(PlayerAttackSystem);

void SwordAttackSystem::SwordSound() {
    if (sword && sword->soundHolder) sword->soundHolder->PlaySound();
}

bool SwordAttackSystem::BeginAttack(CharacterBase*) {
    if (!IsReady()) return false;
    isAttack = true;
    AnimationSystemBase& animation = *characterBase->animationSystemBase;
    animation.AttackAnimation(AnimationKey::Attack, true);
    animation.animator->ReplaceClip("swing", sword->GetAnimation());
    // GetAnimation has already moved the index on, so the counter holds the index of the following
    // swing, not of the clip just set.
    animation.animator->SetInteger(AnimationKey::AttackCounter, sword->animationIndex);
    animation.SetTrigger(AnimationKey::Swing);
    return true;
}

void SwordAttackSystem::EndAttack() {
    // Done even with no swing running, since PlayerAgent calls this while no enemy is in reach.
    if (sword) sword->TrailEnabled(false);
    if (isAttack) AttackSystemBase::EndAttack();
}

void PlayerAttackSystem::ApplyDamage() {
    HapticManager::GenerateHapticWithInterval(HapticType::LightImpact);
    HitAllInReach();
}

}  // namespace game
