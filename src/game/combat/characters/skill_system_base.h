// A character's skills, cast in turn. Its owner begins a cast; the clip's events then spawn the skill and end the cast.
#pragma once

#include "game/prelude.h"

namespace game {

class CharacterBase;
class SkillBase;
struct SkillScriptable;

class SkillSystemBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual SkillSystemBase* Init(CharacterBase* character);
    // False while a cast runs or without skills. A cast cuts a running swing short.
    virtual bool BeginAttack(CharacterBase* newTarget);
    // Spawns and starts the current skill.
    virtual SkillBase* Attack();
    // Ends the cast, if one runs, and moves on to the next skill.
    virtual void EndAttack();
    virtual float CalculateDamage() = 0;
    virtual bool IsAttackDistance(Vec3 point) const { return DistanceSquared(Position(), point) <= attackRange; }

    void SetCurrentIndex(int index) { currentSkillIndex = index; }
    // The first skill when the list has become shorter than the index. The list must not be empty.
    SkillScriptable& CurrentSkill() const;

    // Squared.
    float attackRange = 0;
    bool isAttack = false;
    Handle<CharacterBase> characterBase;
    Handle<CharacterBase> target;
    int currentSkillIndex = 0;
    std::vector<Asset<SkillScriptable>> unlockedSkills;

protected:
    // A copy of the current skill's object under this one, initialised but not started.
    Handle<SkillBase> SpawnSkill();
    // The current skill's percentage of the character's damage.
    float PercentageDamage() const;
};

}  // namespace game
