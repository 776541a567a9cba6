// Damage zones that are part of a boss's body or breath. While armed they hit the player and enemies alike; whoever was
// inside before they were armed is missed.
#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CharacterBase;
class HealthSystemBase;
struct SkillScriptable;

class DamageZone : public Component {
public:
    // Arming stores whom the hits are credited to, and with what.
    void SetActive(bool isArmed, CharacterBase* attacker, SkillScriptable* skill, float hitDamage);
    virtual void SetActive(bool isArmed) { isActive = isArmed; }

    bool isActive = false;
    Handle<CharacterBase> characterBase;
    SkillScriptable* skillScriptable = nullptr;
    float damage = 0;

protected:
    // Null while the zone is not armed, or for what it does not hurt.
    HealthSystemBase* VictimOf(Collider& other) const;
    void Strike(HealthSystemBase& victim) const;
};

// Hits once at each entry.
class StaticEffectRange : public DamageZone {
public:
    void ContactBegan(Collider& other) override;
};

// Hits everyone inside at the skill's tick rate.
class StaticEffectRangeContinues : public DamageZone {
public:
    void Describe(Fields& fields) override;
    void ContactBegan(Collider& other) override;
    void ContactEnded(Collider& other) override;
    void FrameStep() override;

    using DamageZone::SetActive;
    void SetActive(bool isArmed) override;

    Handle<ParticleSystem> particleSystem;

private:
    std::vector<Handle<HealthSystemBase>> healthSystemBases_;
    float lastDamage_ = 0;
};

}  // namespace game
