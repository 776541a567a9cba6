// A character's link to the animator of its model. Every operation does nothing when there is no animator.
#pragma once

#include "game/combat/characters/animation_key.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class CharacterBase;

class AnimationSystemBase : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void DisableStep() override;

    AnimationSystemBase* Init(CharacterBase* character);

    virtual void AttackAnimation(std::string_view key, bool isTrue = true);
    // `clip` is for the systems that play every skill through one replaceable slot.
    virtual void SkillAnimation(std::string_view key, std::string_view clip = {});
    virtual void SetBool(std::string_view key, bool value);
    virtual void SetFloat(std::string_view key, float value);
    virtual void SetTrigger(std::string_view key);
    virtual void ReviewAnimation();

    // A temporary call replaces the time left of the one before it, and shows one `slowObject` however many overlap.
    void SetAttackSpeed(float effect, bool isTemporary = false, float duration = 0, const Template<>& slowObject = {});
    void SetMovementSpeed(float effect, bool isTemporary = false, float duration = 0);

    Handle<Animator> animator;
    // The normal value of the animator's "AttackSpeed".
    float attackSpeed = 1;
    Handle<CharacterBase> characterBase;

private:
    void EndAttackSlow();

    SequenceHandle temporaryAttackSpeed_;
    SequenceHandle temporaryMovementSpeed_;
    Handle<Object> effectObject_;
};

}  // namespace game
