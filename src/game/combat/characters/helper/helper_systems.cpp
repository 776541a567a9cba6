/*
 * Gives helpers their swings, wounds, walking and casts on top of the shared base systems.
 * BeginAttack starts the animation, ApplyDamage or Attack does the work, and EndAttack clears up
 * what BeginAttack switched on. The skill systems differ in the clip that CastTrigger names, and
 * the archer also works his bow along with each step of the cast.
 */
#include "game/combat/characters/helper/helper_systems.h"

#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/skills/piercing_archer_skill.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {
constexpr float kDeathNoticeSeconds = 2;
constexpr float kDrawDelay = 0.1f;
constexpr float kDrawSeconds = 0.4f;
constexpr float kLooseSeconds = 0.03f;
}  // namespace

REGISTER_COMPONENT(HelperAttackSystem);
REGISTER_COMPONENT(HelperHealthSystem);
REGISTER_COMPONENT(HelperMovementSystem);
REGISTER_COMPONENT(HelperSkillSystem);
REGISTER_COMPONENT(HelperAssassinSkillSystem);
REGISTER_COMPONENT(HelperArcherSkillSystem);

void HelperAttackSystem::Describe(Fields& fields) {
    AttackSystemBase::Describe(fields);
    BIND_FIELDS(fields, attackParticle, attackCount);
}

// Needs no target, because ApplyDamage strikes everyone in reach. When not ready it returns before
// it touches the particles or the animation.
bool HelperAttackSystem::BeginAttack(CharacterBase*) {
    if (!IsReady()) return false;
    if (attackParticle) attackParticle->Play();
    isAttack = true;
    characterBase->animationSystemBase->AttackAnimation(AnimationKey::Attack);
    return true;
}

void HelperAttackSystem::ApplyDamage() {
    SwordSound();
    HitAllInReach();
}

void HelperAttackSystem::EndAttack() {
    if (attackParticle) attackParticle->Stop();
    AttackSystemBase::EndAttack();
}

float HelperAttackSystem::CalculateDamage() {
    // With a base damage of 30 and an `attackCount` of 3, each hit deals 10. The count must be at
    // least 1.
    return AttackSystemBase::CalculateDamage() / float(attackCount);
}

void HelperHealthSystem::Describe(Fields& fields) {
    HealthSystemBase::Describe(fields);
    BIND_FIELDS(fields, healthParticle);
}

void HelperHealthSystem::Hit(CharacterBase* origin, Vec3, float damage, SkillScriptable* skill) {
    if (isDeath || isImmune) return;
    // Rounded up before anything uses it, so a hit of 3.2 costs 4 and the number shown matches the
    // health lost.
    damage = std::ceil(damage);
    SetHealth(Health() - damage);
    ShowDamage(damage, true);
    OnHit.Raise(damage);
    // Comes after OnHit, so listeners hear the fatal hit too. Less than one point counts as dead:
    // 10.5 health less 10 leaves 0.5, which kills.
    if (Health() < 1) DieOfHit(origin, damage, skill);
}

void HelperHealthSystem::Death(CharacterBase* origin, float damage, SkillScriptable* skill) {
    if (TutorialManager::instance) TutorialManager::instance->SetTutorialText("helper_died_label", kDeathNoticeSeconds);
    HealthSystemBase::Death(origin, damage, skill);
}

void HelperHealthSystem::Heal(float healthPercentage) {
    const float maximum = characterBase->characterStats.health;
    // With a maximum of 200, 25 percent adds 50; from 180 the sum of 230 is cut to 200.
    SetHealth(std::min(Health() + maximum / 100 * healthPercentage, maximum));
    if (healthParticle) healthParticle->Play();
}

MovementSystemBase* HelperMovementSystem::Init(CharacterBase* character) {
    // Does not call the base Init, which would set the stopping distance from the attack range. It
    // relies on the agent that CreationStep has fetched.
    characterBase = character;
    agent->speed = movementSpeed;
    agent->angularSpeed = 0;
    return this;
}

bool HelperSkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (!SkillSystemBase::BeginAttack(newTarget)) return false;
    characterBase->animationSystemBase->SkillAnimation(CastTrigger());
    return true;
}

std::string_view HelperSkillSystem::CastTrigger() const {
    return AnimationKey::Attack;
}

std::string_view HelperAssassinSkillSystem::CastTrigger() const {
    return AnimationKey::Skill;
}

void HelperArcherSkillSystem::Describe(Fields& fields) {
    HelperSkillSystem::Describe(fields);
    BIND_FIELDS(fields, arrow, bow);
}

bool HelperArcherSkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (!HelperSkillSystem::BeginAttack(newTarget)) return false;
    // Kept now, because the target may have moved by the time Attack looses the arrow.
    if (target) targetPos_ = target->Position();
    DrawBow(kDrawSeconds, kDrawDelay);
    return true;
}

SkillBase* HelperArcherSkillSystem::Attack() {
    ReleaseBow(kLooseSeconds);
    const Handle shot(dynamic_cast<PiercingArcherSkill*>(HelperSkillSystem::Attack()));
    // If the target is gone by now, the arrow gets the forward direction instead of a point, and
    // the second argument is true to tell the two apart.
    shot->SetTarget(target ? targetPos_ : Forward(), !target);
    return shot;
}

void HelperArcherSkillSystem::EndAttack() {
    RestBow();
    HelperSkillSystem::EndAttack();
}

}  // namespace game
