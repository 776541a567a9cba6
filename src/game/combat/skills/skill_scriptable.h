// The catalogue entry of a skill, whoever casts it: a data asset (content/data/Skills.json holds the player's) with the
// skill's template, timing, damage share, telegraph and clips. The player's progress with it lives in saved values.
#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace game {

class Indicator;
class SkillBase;

enum class SkillType { pyhsical, fire, frost, lightning };

struct SkillScriptable {
    void Describe(Fields& fields);

    bool IsSelected() const;
    void SetIsSelected(bool isSelected) const;
    int Level() const;
    void SetLevel(int level) const;
    bool IsFirstSelect() const;
    void SetIsFirstSelect(bool isFirstSelect) const;

    // The share of the caster's damage that one strike deals, `levelFactor` upgrades from now.
    float GetSkillDamage(int levelFactor) const;
    float GetSkillCost() const;
    void Upgrade();

    std::string skillId;
    std::string skillNameLocalizationKey;
    std::string descriptionLocalizationKey;
    SkillType skillType = SkillType::pyhsical;
    Template<SkillBase> skill;
    Sprite image;

    bool isKnockback = false;
    float secondPerDamage = 2;
    float duration = 10;
    bool isSingleAttack = false;
    float damagePercentage = 0;

    bool isChainSkill = false;
    int chainCount = 0;
    float maxChainDistance = 0;

    // What a boss or the arena's opponent does while casting it.
    bool FollowTarget = false;
    bool LookTarget = false;
    Template<Indicator> SkillIndicator;
    Template<> PlayerSkillIndicator;
    float IndicatorDuration = 0;
    bool IsChild = false;

    // Names of clips of the caster's model.
    std::string animation;
    std::string enemyAnimation;
    bool isOnlyUpperBody = false;

    float costBase = 0;
    // The squared reach from which the arena's opponent casts it.
    float skillRange = 0;
};

}  // namespace game
