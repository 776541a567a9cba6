/*
 * Connects a boss's hits, animator and clip events to its other components. Swings and skills each
 * own one animator slot, whose clip is swapped before the trigger is set. Named clip events go to
 * the most derived handler first, and a name it does not know is passed on to its base class.
 */
#include "game/combat/enemies/boss/boss_systems.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/boss/boss_review_system.h"

namespace game {

REGISTER_COMPONENT(BossHealthSystem);
REGISTER_COMPONENT(BossAnimationSystem);
REGISTER_COMPONENT(BossAnimationEventHandler);
REGISTER_COMPONENT(DeathmageAnimationEventHandler);

void BossHealthSystem::Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) {
    // A dead or immune boss drops the hit whole. originPos is not used, so the side the blow came
    // from makes no difference.
    if (!isDeath && !isImmune) TakeDamage(origin, damage, skill);
}

void BossAnimationSystem::AttackAnimation(std::string_view key, bool isTrue, std::string_view clip) {
    PlayInSlot(key, "StoneGolem_PrimaryAttack", clip);
}

void BossAnimationSystem::SkillAnimation(std::string_view key, std::string_view clip) {
    PlayInSlot(key, "StoneGolem_SpecialAttack", clip);
}

void BossAnimationSystem::PlayInSlot(std::string_view key, std::string_view slot, std::string_view clip) {
    // The swap comes before the trigger, so that the attack starts with the new clip. With an
    // empty clip the slot keeps what it held, and the trigger is still set.
    if (animator && !clip.empty()) animator->ReplaceClip(slot, clip);
    SetTrigger(key);
}

void BossAnimationEventHandler::HandleClipEvent(std::string_view name) {
    const Boss* boss = characterBase.As<Boss>();
    if (!boss) return;
    if (name == "CastReview") return boss->bossReviewSystem->CastReviewSkill();
    if (name == "EndReviewAnimation") return boss->bossReviewSystem->EndReviewAnimation();
    if (name == "EndReview") return boss->bossReviewSystem->EndReview();
    SkillAnimationEventHandler::HandleClipEvent(name);
}

void DeathmageAnimationEventHandler::Describe(Fields& fields) {
    BIND_FIELDS(fields, staffParticle);
}

void DeathmageAnimationEventHandler::StaffOnOff() const {
    staffParticle->Play();
}

void DeathmageAnimationEventHandler::HandleClipEvent(std::string_view name) {
    if (name == "StaffOnOff") return StaffOnOff();
    BossAnimationEventHandler::HandleClipEvent(name);
}

}  // namespace game
