// The player's health, which is a saved value and so outlasts the level, behind the shield that the vendor sells.
#pragma once

#include "game/combat/characters/health_system_base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Player;

class PlayerHealthSystem : public HealthSystemBase {
public:
    static constexpr std::string_view PlayerHealthKey = "PlayerHealth";

    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    float Health() const override;
    void SetHealth(float value) override;

    HealthSystemBase* Init(CharacterBase* character) override;
    void Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) override;

    // Heals the helper too. What the health cannot take goes into the vendor's shield.
    void Heal(float healthPercentage);
    // 0..100, of the maximum with the shield's size added.
    float CurrentPlayerHealthPercentage() const;
    // Immunity with its shield effect.
    void SetImmune(bool immune);
    // To be started on this component.
    virtual Sequence ImmuneCoroutine(float time);

    Handle<ParticleSystem> immuneShield;
    Handle<ParticleSystem> healthParticle;
    // What is left of the vendor's shield.
    float extraHealth = 0;
    Handle<Player> player;

private:
    Sequence TakeVendorShield();
    float FullHealth() const;
};

}  // namespace game
