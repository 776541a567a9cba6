/*
 * Keeps the player's progress with a skill in saved values whose keys are built from `skillId`,
 * and derives damage and cost from the saved level. Entries with equal ids would share their
 * progress, and changing an id cuts it off from what was saved.
 */
#include "game/combat/skills/skill_scriptable.h"

#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/saved.h"

namespace game {
namespace {

SavedFlag Selection(const SkillScriptable& skill) {
    return SavedFlag("IsSelectedSkill_" + skill.skillId);
}

SavedInt SavedLevel(const SkillScriptable& skill) {
    return SavedInt("SkillLevel_" + skill.skillId);
}

SavedFlag FirstSelection(const SkillScriptable& skill) {
    // This key has no underscore before the id; it must keep its spelling for stored flags to be
    // found.
    return SavedFlag("IsFirstSelect" + skill.skillId);
}

}  // namespace

void SkillScriptable::Describe(Fields& fields) {
    BIND_FIELDS(fields, skillId, skillNameLocalizationKey, descriptionLocalizationKey, skillType, skill, image,
                isKnockback, secondPerDamage, duration, isSingleAttack, damagePercentage, isChainSkill, chainCount,
                maxChainDistance, FollowTarget, LookTarget, SkillIndicator, PlayerSkillIndicator, IndicatorDuration,
                IsChild, animation, enemyAnimation, isOnlyUpperBody, costBase, skillRange);
}

bool SkillScriptable::IsSelected() const {
    return Selection(*this).Get();
}

void SkillScriptable::SetIsSelected(bool isSelected) const {
    Selection(*this).Set(isSelected);
}

int SkillScriptable::Level() const {
    // A negative stored value counts as level 0.
    return std::max(SavedLevel(*this).Get(), 0);
}

void SkillScriptable::SetLevel(int level) const {
    SavedLevel(*this).Set(level);
}

bool SkillScriptable::IsFirstSelect() const {
    return FirstSelection(*this).Get();
}

void SkillScriptable::SetIsFirstSelect(bool isFirstSelect) const {
    FirstSelection(*this).Set(isFirstSelect);
}

float SkillScriptable::GetSkillDamage(int levelFactor) const {
    // At level 3 with a `levelFactor` of 1 the magic of level 4 is used; if that is 200, a
    // percentage of 150 gives 300.
    return damagePercentage * Balance().GetMagic(levelFactor + Level()) / 100;
}

float SkillScriptable::GetSkillCost() const {
    // Level 0 costs `costBase`. A base of 100 and a multiplier of 1.5 give 225 at level 2.
    return costBase * std::pow(Balance().magicUpgradeCostMultiplier, float(Level()));
}

void SkillScriptable::Upgrade() {
    // Takes no payment, and raises what `GetSkillCost` returns, so a caller that charges for it
    // must read the cost first.
    SetLevel(Level() + 1);
}

}  // namespace game
