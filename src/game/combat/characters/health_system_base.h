// A character's health. Every source of damage calls `Hit`; below 1 health the character dies.
#pragma once

#include "game/combat/characters/death_data.h"

namespace game {

class HealthSystemBase : public Component {
public:
    void Describe(Fields& fields) override;
    void DisableStep() override { StopSequences(); }

    virtual float Health() const { return health_; }
    virtual void SetHealth(float value) { health_ = value; }
    // What the health bar shows.
    virtual float GetHealth() const { return Health(); }

    virtual HealthSystemBase* Init(CharacterBase* character);
    // `origin` may be none, and `skill` is none for a sword swing.
    virtual void Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) = 0;
    virtual void Death(CharacterBase* origin, float damage, SkillScriptable* skill);

    Handle<CharacterBase> characterBase;
    // With the damage, rounded up.
    Event<float> OnHit;
    bool isDeath = false;
    Template<> deathParticle;
    bool isImmune = false;

protected:
    void ShowDamage(float damage, bool isPlayerOrHelper) const;
    // Leaves `posUI` behind, for as long as a damage number needs it.
    void DetachPosUI() const;
    void SpawnDeathParticle() const;
    // The two above, then `Death`.
    void DieOfHit(CharacterBase* origin, float damage, SkillScriptable* skill);
    // Marks the character dead, raises its death event with the record and removes its object.
    void Die(const DeathData& deathData);

private:
    float health_ = 0;
};

}  // namespace game
