// The arena's opponent: an enemy who is dressed and armed like a player of about the player's own strength.
#pragma once

#include "game/combat/characters/player/player_attack_system.h"
#include "game/combat/characters/player/player_skill_system.h"
#include "game/combat/enemies/enemy_base.h"

namespace game {

class EnemyPlayerOutfit;
class EnemyPlayerPVPAttackSystem;
class EnemyPlayerPVPSkillSystem;
class Indicator;
class Item;

class EnemyPlayerPVP : public EnemyBase {
public:
    void CreationStep() override;
    // Unlike other enemies, he is in play from the start.
    void FirstFrameStep() override;
    void FrameStep() override {}
    void LateStep() override;

    Handle<EnemyPlayerPVPAttackSystem> enemyPlayerPvpAttackSystem;
    Handle<EnemyPlayerPVPSkillSystem> enemyPlayerPvpSkillSystem;
    Handle<EnemyPlayerOutfit> enemyPlayerOutfit;
};

// His equipment: each piece at the player's level, shifted at random.
class EnemyPlayerOutfit : public Component {
public:
    EnemyPlayerOutfit* Init(EnemyPlayerPVP* owner);
    void CalculateLevel();
    // Dresses him, and takes his attack speed, health and damage from the levels.
    void UpdateOutfit();
    // Only dresses him.
    void BlacksmithLevelBase();

    int swordLevel = 1, helmetLevel = 1, armorLevel = 1, bootsLevel = 1;
    Handle<EnemyPlayerPVP> enemyPlayerPvp;
    std::vector<Handle<Item>> Items;
};

// Hits only the one whom he swung at.
class EnemyPlayerPVPAttackSystem : public SwordAttackSystem {
public:
    bool BeginAttack(CharacterBase* target) override;
    void ApplyDamage() override;

    Handle<CharacterBase> currentTarget;
};

// Three random skills, each of which is aimed and telegraphed when its cast begins.
class EnemyPlayerPVPSkillSystem : public HeroSkillSystem {
public:
    void DestroyStep() override;

    SkillSystemBase* Init(CharacterBase* character) override;
    bool BeginAttack(CharacterBase* newTarget) override;
    SkillBase* Attack() override;
    void EndAttack() override;
    float CalculateDamage() override;
    bool IsAttackDistance(Vec3 point) const override;

    SkillScriptable& GetCurrentSkill() const { return CurrentSkill(); }

private:
    void Telegraph(const SkillScriptable& entry);

    // Prepared, and hidden until the clip releases it.
    Handle<SkillBase> skillBase_;
    Vec3 skillTargetPos_;
    Handle<Indicator> indicator_;
};

}  // namespace game
