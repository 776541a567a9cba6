// The suicide goblin runs at its target while a fuse burns, then throws down its charge and dies.
#pragma once

#include "game/combat/enemies/ai/enemy_ai.h"
#include "game/combat/enemies/enemy_skill_system.h"
#include "game/combat/skills/unattached_skill.h"

namespace engine {
class Image;
}

namespace game {

class SuicideGoblinAI : public EnemyAI {
public:
    void Describe(Fields& fields) override;

    // The fuse, which burns only while the player is in the room.
    float time = 0;
    float currentTime = 0;
    Handle<Image> timeBar;

protected:
    void AttackState() override;
};

class SuicideGoblinSkillSystem : public EnemySkillSystem {
public:
    bool BeginAttack(CharacterBase* newTarget) override;
    SkillBase* Attack() override;

private:
    // When the cast began.
    float timer_ = 0;
};

class SuicideTNT : public UnattachedSkill {
public:
    Sequence AttackCoroutine() override;
};

}  // namespace game
