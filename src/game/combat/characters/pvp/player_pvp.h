// The player in the arena: a larger health pool of its own, the three skills rolled for the duel, and no revive.
#pragma once

#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_skill_system.h"

namespace game {

class PlayerPVP : public Player {
public:
    void FirstFrameStep() override;
    // The one opponent is always shown.
    void FrameStep() override {}
    void OnDeath(const DeathData& deathData) override;
};

// Hits leave the saved health alone, and the vendor's shield plays no part.
class PlayerPVPHealthSystem : public PlayerHealthSystem {
public:
    float GetHealth() const override { return PVPHealth; }
    void Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) override;
    // Lasts a moment, whatever is asked for.
    Sequence ImmuneCoroutine(float time) override { return PlayerHealthSystem::ImmuneCoroutine(0.25f); }

    using PlayerHealthSystem::SetHealth;
    // Multiplies the maximum for the duel, and fills up.
    void SetHealth();

    float PVPHealth = 0;
};

class PlayerPVPSkillSystem : public PlayerSkillSystem {
public:
    SkillSystemBase* Init(CharacterBase* character) override;
    float CalculateDamage() override;
};

}  // namespace game
