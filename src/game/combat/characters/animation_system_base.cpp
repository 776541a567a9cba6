/*
 * Passes animation requests to the model's animator and keeps its two speed parameters. A
 * temporary change of speed starts a timer that puts the normal value back. Disabling the
 * component stops the timers and restores both speeds itself.
 */
#include "game/combat/characters/animation_system_base.h"

#include "engine/animation/animator.h"
#include "game/combat/characters/character_base.h"

namespace game {

REGISTER_COMPONENT(AnimationSystemBase);

void AnimationSystemBase::Describe(Fields& fields) {
    BIND_FIELDS(fields, attackSpeed);
}

void AnimationSystemBase::CreationStep() {
    animator = GetComponentInChildren<Animator>(true);
}

void AnimationSystemBase::FirstFrameStep() {
    SetAttackSpeed(1);
}

void AnimationSystemBase::DisableStep() {
    // Stopping the sequences also stops the timers that would restore the speeds, so the next two
    // calls must do it.
    StopSequences();
    EndAttackSlow();
    SetMovementSpeed(1);
}

AnimationSystemBase* AnimationSystemBase::Init(CharacterBase* character) {
    characterBase = character;
    return this;
}

void AnimationSystemBase::AttackAnimation(std::string_view key, bool) {
    SetTrigger(key);
}

void AnimationSystemBase::SkillAnimation(std::string_view key, std::string_view) {
    SetTrigger(key);
}

void AnimationSystemBase::SetBool(std::string_view key, bool value) {
    if (animator) animator->SetBool(key, value);
}

void AnimationSystemBase::SetFloat(std::string_view key, float value) {
    if (animator) animator->SetFloat(key, value);
}

void AnimationSystemBase::SetTrigger(std::string_view key) {
    if (animator) animator->SetTrigger(key);
}

void AnimationSystemBase::ReviewAnimation() {
    SetTrigger(AnimationKey::Review);
}

// The effect multiplies the normal speed and does not build on an earlier effect: with attackSpeed
// 1.5, a call with 0.5 gives 0.75, and so does a second one.
void AnimationSystemBase::SetAttackSpeed(float effect, bool isTemporary, float duration, const Template<>& slowObject) {
    SetFloat(AnimationKey::AttackSpeed, attackSpeed * effect);
    if (!isTemporary || !GetObject().IsShown()) return;
    // The old timer would end the new effect early. Three seconds renewed after two must end at
    // five, not at three.
    temporaryAttackSpeed_.Stop();
    temporaryAttackSpeed_ = After(duration, [this] { EndAttackSlow(); });
    if (!effectObject_ && slowObject) {
        effectObject_ = slowObject.Instantiate(characterBase->posParticle->Position(), {}, &GetObject());
    }
}

void AnimationSystemBase::SetMovementSpeed(float effect, bool isTemporary, float duration) {
    // Here the effect is the animator's value itself, with no normal speed to multiply.
    SetFloat(AnimationKey::MovementSpeed, effect);
    if (!isTemporary) return;
    temporaryMovementSpeed_.Stop();
    temporaryMovementSpeed_ = After(duration, [this] { SetMovementSpeed(1); });
}

void AnimationSystemBase::EndAttackSlow() {
    SetAttackSpeed(1);
    // The handle is emptied as the object goes, so that the next slowing can create another.
    Destroy(std::exchange(effectObject_, nullptr));
}

}  // namespace game
