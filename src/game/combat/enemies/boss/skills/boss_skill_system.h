// Runs a boss's casts: the skill's own clip begins one, its "Skill" events spawn the skill, and "EndSkill" moves on to
// the next of the list. Each boss has a subclass, which adds its telegraph and whatever else makes it recognisable.
#pragma once

#include "game/combat/characters/character_base.h"
#include "game/combat/characters/skill_system_base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Boss;
class Indicator;
class SoundHolder;

class BossSkillSystem : public SkillSystemBase {
public:
    void Describe(Fields& fields) override;
    void FrameStep() override;
    void DestroyStep() override;

    SkillSystemBase* Init(CharacterBase* character) override;
    bool BeginAttack(CharacterBase* newTarget) final;
    float CalculateDamage() override { return PercentageDamage(); }
    // Takes along a telegraph that lies in the world.
    void Death();
    // Does nothing while a cast runs.
    void SetSkillIndex(int index);
    void SetTarget(CharacterBase* newTarget) { target = newTarget; }

    Handle<Boss> boss;
    Handle<SoundHolder> skillStartSound;
    Handle<ParticleSystem> beginParticle;
    // A child that the template names, or the telegraph made for the current cast.
    Handle<Indicator> SkillIndicator;

protected:
    // Called when a cast has begun.
    virtual void Telegraph() {}

    float Reach() const { return std::sqrt(attackRange); }
    // Where the target is or, once it is gone, where it was when the cast began.
    Vec3 AimPoint() const;

    // These make the current skill's telegraph, and keep it as `SkillIndicator`.
    Indicator& IndicatorUnderBoss();
    Indicator& IndicatorAt(Vec3 position);
    void RemoveIndicator() const;

    // Null is harmless.
    static void Hide(const Indicator* indicator);

private:
    Vec3 startAimPoint_;
};

}  // namespace game
