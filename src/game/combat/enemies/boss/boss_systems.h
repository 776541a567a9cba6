// The health, animation and clip events of a boss.
#pragma once

#include "game/combat/characters/animation_event_handler.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/enemies/enemy_health_system.h"

namespace game {

// Never knocked back.
class BossHealthSystem : public HostileHealthSystem {
public:
    void Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) override;
    EnemyScale GetEnemyScale() const override { return EnemyScale::big; }
};

// Plays every skill, and any swing with a clip of its own, through one replaceable slot each.
class BossAnimationSystem : public AnimationSystemBase {
public:
    void AttackAnimation(std::string_view key, bool isTrue = true) override { SetTrigger(key); }
    void AttackAnimation(std::string_view key, bool isTrue, std::string_view clip);
    void SkillAnimation(std::string_view key, std::string_view clip = {}) override;

private:
    void PlayInSlot(std::string_view key, std::string_view slot, std::string_view clip);
};

class BossAnimationEventHandler : public SkillAnimationEventHandler {
protected:
    void HandleClipEvent(std::string_view name) override;
};

class DeathmageAnimationEventHandler : public BossAnimationEventHandler {
public:
    void Describe(Fields& fields) override;

    void StaffOnOff() const;

    Handle<ParticleSystem> staffParticle;

protected:
    void HandleClipEvent(std::string_view name) override;
};

}  // namespace game
