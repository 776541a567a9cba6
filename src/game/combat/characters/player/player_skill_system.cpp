/*
 * Plays the hero's casts and releases the player's skills. BeginAttack starts the clip, Attack
 * spawns the skill and aims it among all enemies held by the enemy holder, and EndAttack closes
 * the cast and gives the upper-body layer its weight back. Turn-taking and the cast flag live in
 * SkillSystemBase.
 */
#include "game/combat/characters/player/player_skill_system.h"

#include "engine/animation/animator.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/skills/skill_base.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/haptic_manager.h"
#include "game/meta/goals/achievements.h"

namespace game {
namespace {
constexpr int kUpperBodyLayer = 1;
}

REGISTER_COMPONENT(PlayerSkillSystem);

void HeroSkillSystem::EndAttack() {
    SkillSystemBase::EndAttack();
    // Runs even when the base call found no cast to end, so the layer cannot stay at weight 0
    // after a whole-body clip.
    SetUpperBodyWeight(1);
}

// The skill's value is a factor on the character's damage: 2 with a damage of 30 gives 60.
float HeroSkillSystem::CalculateDamage() {
    return CurrentSkill().GetSkillDamage(0) * characterBase->characterStats.damage;
}

void HeroSkillSystem::PlayCast(std::string_view clip) {
    const bool isUpperBody = CurrentSkill().isOnlyUpperBody;
    // A whole-body clip needs the upper-body layer out of the way, or that layer would still shape
    // the arms. EndAttack undoes this.
    if (!isUpperBody) SetUpperBodyWeight(0);
    characterBase->animationSystemBase->SkillAnimation(isUpperBody ? AnimationKey::SkillUpperBody : AnimationKey::Skill,
                                                       clip);
    HapticManager::GenerateHapticWithInterval(HapticType::LightImpact);
}

void HeroSkillSystem::SetUpperBodyWeight(float weight) const {
    characterBase->animationSystemBase->animator->SetLayerWeight(kUpperBodyLayer, weight);
}

SkillSystemBase* PlayerSkillSystem::Init(CharacterBase* character) {
    SetSkillSet();
    return SkillSystemBase::Init(character);
}

bool PlayerSkillSystem::BeginAttack(CharacterBase* newTarget) {
    SkillSystemBase::BeginAttack(newTarget);
    if (unlockedSkills.empty()) return false;
    PlayCast(CurrentSkill().animation);
    if (UseSkillAchievement::instance) UseSkillAchievement::instance->SetProgress();
    return true;
}

SkillBase* PlayerSkillSystem::Attack() {
    // The last selected skill can be put away in mid-cast.
    if (!isAttack || unlockedSkills.empty()) return nullptr;
    // Spawned at release, not when the cast begins, so the damage comes from the stats of this
    // moment.
    const Handle<SkillBase> skill = SpawnSkill();
    const auto& enemies = EnemyHolderBase::instance->Enemies;
    skill->SetTargetGroup({enemies.begin(), enemies.end()});
    const CharacterBase* aim = skill->CalculateTarget();
    // With nobody to aim at, the skill still starts, at the zero vector.
    skill->StartSkill(aim ? aim->Position() : Vec3::Zero());
    return skill;
}

// Rebuilds the list from scratch and leaves currentSkillIndex alone. An index beyond a shorter
// list is handled by the base class.
void PlayerSkillSystem::SetSkillSet() {
    unlockedSkills.clear();
    for (SkillScriptable* entry : GamePlayManager::Instance->SkillScriptables) {
        if (entry->IsSelected()) unlockedSkills.emplace_back(entry);
    }
}

}  // namespace game
