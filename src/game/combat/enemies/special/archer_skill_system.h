// Casts that draw a bow: the skeleton archer lobs at where the player stood, and the fairy shoots straight ahead.
#pragma once

#include "game/combat/characters/bowman.h"
#include "game/combat/enemies/enemy_skill_system.h"

namespace game {

class BowSkillSystem : public EnemySkillSystem, public Bowman {
public:
    void Describe(Fields& fields) override;

    bool BeginAttack(CharacterBase* newTarget) override;
    void EndAttack() override;

protected:
    explicit BowSkillSystem(float drawSeconds) : drawSeconds_(drawSeconds) {}

    void Draw();
    void Release();

private:
    float drawSeconds_;
};

class ArcherSkillSystem : public BowSkillSystem {
public:
    ArcherSkillSystem() : BowSkillSystem(0.3f) {}

    bool BeginAttack(CharacterBase* newTarget) override;
    SkillBase* Attack() override;
};

class FairyArcherSkillSystem : public BowSkillSystem {
public:
    FairyArcherSkillSystem() : BowSkillSystem(0.15f) {}

    SkillBase* Attack() override;
};

}  // namespace game
