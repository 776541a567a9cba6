// Bosses that charge. The charge is a skill object that carries the boss until the cast ends; meanwhile the boss takes
// up more room, and so ploughs through the crowd.
#pragma once

#include "game/combat/enemies/boss/skills/boss_skill_system.h"

namespace game {

class TideChargeSkill;

class ChargeSkillSystem : public BossSkillSystem {
public:
    void Describe(Fields& fields) override;
    SkillBase* Attack() override;
    void EndAttack() override;

    Handle<TideChargeSkill> tideChargeSkill;
    // Shows the way of the charge, which is skill 0.
    Handle<ParticleSystem> pathParticle;

protected:
    void Telegraph() override;
    virtual void ShowCharge(bool isCharging) = 0;

private:
    // The agent's own, once it has charged.
    float agentRadius_ = 0;
};

class TideSkillSystem : public ChargeSkillSystem {
public:
    void Describe(Fields& fields) override;
    SkillSystemBase* Init(CharacterBase* character) override;

    Handle<Object> shield;

protected:
    void ShowCharge(bool isCharging) override;

private:
    Vec3 shieldScale_;
};

// Skill 1 is a jump, inside the child telegraph.
class BullBossSkillSystem : public ChargeSkillSystem {
public:
    void Describe(Fields& fields) override;
    SkillSystemBase* Init(CharacterBase* character) override;
    SkillBase* Attack() override;
    void EndAttack() override;

    Handle<Object> hornParticle;
    Handle<SoundHolder> jumpSoundHolder;

protected:
    void Telegraph() override;
    void ShowCharge(bool isCharging) override { hornParticle->SetActive(isCharging); }
};

}  // namespace game
