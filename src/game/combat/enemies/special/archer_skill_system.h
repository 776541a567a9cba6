// Casts that draw a bow: the skeleton archer lobs at where the player stood, and the fairy shoots straight ahead.
#pragma once

#include "game/combat/enemies/enemy_skill_system.h"

namespace engine {
class Model;
}

namespace game {

class BowSkillSystem : public EnemySkillSystem {
public:
    void Describe(Fields& fields) override;

    bool BeginAttack(CharacterBase* newTarget) override;
    void EndAttack() override;

    // At full weight, blend shape 0 rests the arrow on the string and bends the bow.
    Handle<Model> arrow;
    Handle<Model> bow;

protected:
    explicit BowSkillSystem(float drawSeconds) : drawSeconds_(drawSeconds) {}

    void Draw();
    void Release();

private:
    void Blend(Handle<Model> model, float weight, float seconds);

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
