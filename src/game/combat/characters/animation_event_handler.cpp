/*
 * Translates the names of animation clip events into calls on the character's attack and skill
 * systems. The animator raises a name, HandleClipEvent picks the operation, and the operation
 * forwards to the system that does the work.
 */
#include "game/combat/characters/animation_event_handler.h"

#include "engine/animation/animator.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/skill_system_base.h"

namespace game {

REGISTER_COMPONENT(AnimationEventHandler);
REGISTER_COMPONENT(SkillAnimationEventHandler);

void AnimationEventHandler::CreationStep() {
    characterBase = GetComponentInParents<CharacterBase>();
    // The call through the member pointer is virtual, so the skill version's override receives the
    // events without subscribing itself.
    NeedComponent<Animator>().OnClipEvent.Subscribe(this, &AnimationEventHandler::HandleClipEvent);
}

void AnimationEventHandler::Attack() {
    characterBase->attackSystemBase->ApplyDamage();
}

void AnimationEventHandler::EndAttack() {
    characterBase->attackSystemBase->EndAttack();
}

void AnimationEventHandler::AttackSound() {
    characterBase->attackSystemBase->SwordSound();
}

void AnimationEventHandler::HandleClipEvent(std::string_view name) {
    if (name == "Attack") {
        Attack();
    } else if (name == "EndAttack") {
        EndAttack();
    } else if (name == "AttackSound") {
        // Names that match nothing are ignored.
        AttackSound();
    }
}

void SkillAnimationEventHandler::Skill() {
    // Looked up at each event, on the character's object and not on the model's.
    characterBase->NeedComponent<SkillSystemBase>().Attack();
}

void SkillAnimationEventHandler::EndSkill() {
    characterBase->NeedComponent<SkillSystemBase>().EndAttack();
}

void SkillAnimationEventHandler::HandleClipEvent(std::string_view name) {
    if (name == "Skill") {
        Skill();
    } else if (name == "EndSkill") {
        EndSkill();
    } else {
        // Without this a caster's ordinary attacks would never land or end.
        AnimationEventHandler::HandleClipEvent(name);
    }
}

}  // namespace game
