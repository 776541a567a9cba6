/*
 * Plays skills through the animator and lets a clip's own event switch on the sword's trail.
 */
#include "game/combat/characters/player/player_animation_system.h"

#include "engine/animation/animator.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/player/item.h"
#include "game/combat/characters/player/player_attack_system.h"

namespace game {

REGISTER_COMPONENT(PlayerAnimationSystem);
REGISTER_COMPONENT(PlayerAnimationEventHandler);

void PlayerAnimationSystem::SkillAnimation(std::string_view key, std::string_view clip) {
    // The clip is swapped before the trigger fires, so the state that starts already holds the new
    // one.
    if (animator) animator->ReplaceClip("Character_Jump_Attack", clip);
    SetTrigger(key);
}

void PlayerAnimationEventHandler::SwordTrail() {
    // Needs a SwordAttackSystem whose sword is already set. SwordAttackSystem::EndAttack hides the
    // trail again.
    characterBase->attackSystemBase.As<SwordAttackSystem>()->sword->TrailEnabled(true);
}

void PlayerAnimationEventHandler::HandleClipEvent(std::string_view name) {
    if (name == "SwordTrail") {
        SwordTrail();
    } else {
        SkillAnimationEventHandler::HandleClipEvent(name);
    }
}

}  // namespace game
