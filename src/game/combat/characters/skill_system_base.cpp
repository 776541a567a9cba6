/*
 * Keeps the state of a cast and the turn of the skills. BeginAttack sets isAttack, and EndAttack
 * clears it and moves the index on, back to 0 after the last. The list can be replaced between
 * casts, so a stored index may lie beyond its end.
 */
#include "game/combat/characters/skill_system_base.h"

#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/skills/skill_base.h"

namespace game {

void SkillSystemBase::Describe(Fields& fields) {
    BIND_FIELDS(fields, attackRange, unlockedSkills);
}

SkillSystemBase* SkillSystemBase::Init(CharacterBase* character) {
    characterBase = character;
    return this;
}

bool SkillSystemBase::BeginAttack(CharacterBase* newTarget) {
    if (isAttack || unlockedSkills.empty()) return false;
    // Writes the corrected index back, so that EndAttack counts on from the skill that was really
    // cast: index 2 in a list cut to one skill becomes 0.
    if (currentSkillIndex >= int(unlockedSkills.size())) currentSkillIndex = 0;
    target = newTarget;
    isAttack = true;
    if (characterBase->attackSystemBase) characterBase->attackSystemBase->EndAttack();
    return true;
}

SkillBase* SkillSystemBase::Attack() {
    const Handle<SkillBase> skill = SpawnSkill();
    skill->StartSkill(Vec3::Zero());
    return skill;
}

void SkillSystemBase::EndAttack() {
    // Without this check, a second call for the same cast would skip a skill.
    if (!isAttack) return;
    isAttack = false;
    if (++currentSkillIndex >= int(unlockedSkills.size())) currentSkillIndex = 0;
}

SkillScriptable& SkillSystemBase::CurrentSkill() const {
    // For an empty list, at(0) throws.
    return *unlockedSkills.at(currentSkillIndex < int(unlockedSkills.size()) ? currentSkillIndex : 0);
}

Handle<SkillBase> SkillSystemBase::SpawnSkill() {
    SkillScriptable& entry = CurrentSkill();
    const Handle<SkillBase> skill = entry.skill.Instantiate(&GetObject());
    // CalculateDamage is virtual, so the formula of the concrete system applies, with the stats at
    // the time of spawning.
    skill->Init(characterBase, &entry, CalculateDamage(), target);
    return skill;
}

float SkillSystemBase::PercentageDamage() const {
    // A damagePercentage of 150 with a damage of 40 gives 60.
    return CurrentSkill().damagePercentage * characterBase->characterStats.damage / 100;
}

}  // namespace game
