// Sits beside a model's animator and passes its clips' events to the character above it, so that hits and casts land
// on the frame that shows them.
#pragma once

#include "game/prelude.h"

namespace game {

class CharacterBase;

class AnimationEventHandler : public Component {
public:
    void CreationStep() override;

    virtual void Attack();
    virtual void EndAttack();
    virtual void AttackSound();

    Handle<CharacterBase> characterBase;

protected:
    // Calls the operation of the event's name; an override adds its own events and passes the rest on.
    virtual void HandleClipEvent(std::string_view name);
};

// For a character that also casts: its events go to the skill system on the character's object.
class SkillAnimationEventHandler : public AnimationEventHandler {
public:
    virtual void Skill();
    virtual void EndSkill();

protected:
    void HandleClipEvent(std::string_view name) override;
};

}  // namespace game
