// Casts, in turn, the skills that the player selected in the magic shop.
#pragma once

#include "game/combat/characters/skill_system_base.h"

namespace game {

// What the player shares with his rival in the arena: casts on the hero's two animation layers.
class HeroSkillSystem : public SkillSystemBase {
public:
    void EndAttack() override;
    float CalculateDamage() override;
    void SetTarget(CharacterBase* enemy) { target = enemy; }

protected:
    void PlayCast(std::string_view clip);

private:
    void SetUpperBodyWeight(float weight) const;
};

class PlayerSkillSystem : public HeroSkillSystem {
public:
    SkillSystemBase* Init(CharacterBase* character) override;
    bool BeginAttack(CharacterBase* newTarget) override;
    SkillBase* Attack() override;

    // Takes the selected skills, in the catalogue's order.
    void SetSkillSet();
    void SetSkillSet(std::vector<Asset<SkillScriptable>> skills) { unlockedSkills = std::move(skills); }
};

}  // namespace game
