/*
 * Carries a boss through a cast. BeginAttack lets the base class accept or refuse it, then notes
 * the aim, starts sound, particles and clip, and calls the subclass's Telegraph last; FrameStep
 * steers the boss while the cast runs. The helpers that make and remove a telegraph share
 * SkillIndicator. Init has to come first, since it sets the boss that the other steps use.
 */
#include "game/combat/enemies/boss/skills/boss_skill_system.h"

#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/skills/indicator.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {
namespace {

constexpr float kCastingTurnRate = 0.5f;

}  // namespace

void BossSkillSystem::Describe(Fields& fields) {
    SkillSystemBase::Describe(fields);
    BIND_FIELDS(fields, skillStartSound, beginParticle, SkillIndicator);
}

void BossSkillSystem::FrameStep() {
    if (!isAttack || !target) return;
    MovementSystemBase& movement = *boss->movementSystemBase;
    if (CurrentSkill().FollowTarget) {
        movement.agent->isStopped = false;
        movement.Move(target->Position());
    }
    if (CurrentSkill().LookTarget) movement.FaceTarget(target->Position(), kCastingTurnRate);
}

void BossSkillSystem::DestroyStep() {
    RemoveIndicator();
}

SkillSystemBase* BossSkillSystem::Init(CharacterBase* character) {
    boss = dynamic_cast<Boss*>(character);
    boss->OnDeathEvent.Subscribe(this, &BossSkillSystem::Death);
    return SkillSystemBase::Init(character);
}

bool BossSkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (!SkillSystemBase::BeginAttack(newTarget)) return false;
    // AimPoint falls back on this once the target is gone. A cast begun without a target aims at
    // the boss's own place.
    startAimPoint_ = target ? target->Position() : Position();
    if (skillStartSound) skillStartSound->PlaySound();
    if (beginParticle) beginParticle->Play();
    boss->animationSystemBase->SkillAnimation(AnimationKey::Skill, CurrentSkill().animation);
    // Comes last, because overrides read the aim point and the current skill, which are settled by
    // now.
    Telegraph();
    return true;
}

void BossSkillSystem::Death() {
    // The parent tells the two kinds of telegraph apart: one still under this object is left for
    // DestroyStep, while one placed in the world or detached is removed at once.
    if (SkillIndicator && SkillIndicator->GetObject().Parent() != &GetObject()) RemoveIndicator();
}

void BossSkillSystem::SetSkillIndex(int index) {
    // A change in mid-cast would make Attack and EndAttack act for another skill than the one
    // telegraphed.
    if (!isAttack && !unlockedSkills.empty()) currentSkillIndex = index;
}

Vec3 BossSkillSystem::AimPoint() const {
    return target ? target->Position() : startAimPoint_;
}

Indicator& BossSkillSystem::IndicatorUnderBoss() {
    SkillIndicator = CurrentSkill().SkillIndicator.Instantiate(&GetObject());
    return *SkillIndicator;
}

Indicator& BossSkillSystem::IndicatorAt(Vec3 position) {
    SkillIndicator = CurrentSkill().SkillIndicator.Instantiate(position);
    return *SkillIndicator;
}

void BossSkillSystem::RemoveIndicator() const {
    if (SkillIndicator) Destroy(SkillIndicator->GetObject());
}

void BossSkillSystem::Hide(const Indicator* indicator) {
    if (indicator) indicator->GetObject().SetActive(false);
}

}  // namespace game
