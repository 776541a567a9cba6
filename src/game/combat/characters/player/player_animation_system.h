// The hero's animation: swings go on for as long as a bool is set, and every skill plays through one clip slot.
#pragma once

#include "game/combat/characters/animation_event_handler.h"
#include "game/combat/characters/animation_system_base.h"

namespace game {

class PlayerAnimationSystem : public AnimationSystemBase {
public:
    // The outfit sets the attack speed, so it is not reset here.
    void FirstFrameStep() override {}

    void AttackAnimation(std::string_view key, bool isTrue) override { SetBool(key, isTrue); }
    void SkillAnimation(std::string_view key, std::string_view clip) override;
};

class PlayerAnimationEventHandler : public SkillAnimationEventHandler {
public:
    virtual void SwordTrail();

protected:
    void HandleClipEvent(std::string_view name) override;
};

}  // namespace game
