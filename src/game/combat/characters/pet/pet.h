// The player's pet. It cannot be hurt, casts its one skill at his enemies, and goes when he dies or picks another.
#pragma once

#include "game/combat/characters/character_base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PetAI;
class PetMovementSystem;
class PetSkillSystem;
struct PetData;

class Pet : public CharacterBase {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    bool IsOnPlayerSide() const override { return true; }

    void Initialize(PetData* data);
    // Takes damage and colour from the saved power level; after an upgrade (`isStart` false) it also sparkles.
    void UpdatePower(bool isStart);

    Handle<PetMovementSystem> petMovementSystem;
    Handle<PetSkillSystem> petSkillSystem;
    Asset<PetData> petData;
    // The tint of each power tier, lowest first.
    std::vector<Color> levelColor;
    Handle<PetAI> petAI;
    Handle<ParticleSystem> upgradeParticle;
    // The brain rests while this is off.
    bool isActive = false;

private:
    void OnPlayerDeath();
};

}  // namespace game
