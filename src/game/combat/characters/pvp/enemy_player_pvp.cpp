/*
 * Builds the arena's opponent out of the player's saved levels and runs his sword and his skills.
 * CreationStep finds the attack and skill systems; FirstFrameStep then creates the outfit, which
 * hands over the sword and writes stats and health. A skill goes through three stages: BeginAttack
 * spawns it hidden and marks its place, Attack shows and starts it there, and EndAttack destroys
 * it if it was never released. A set skillBase_ means that a skill is waiting for release.
 */
#include "game/combat/characters/pvp/enemy_player_pvp.h"

#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/player/item.h"
#include "game/combat/skills/indicator.h"
#include "game/combat/skills/skill_base.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/lists.h"
#include "game/interface/overlays/ui_characters.h"

namespace game {
namespace {
constexpr size_t kSkillCount = 3;
}

REGISTER_COMPONENT(EnemyPlayerPVP);
REGISTER_COMPONENT(EnemyPlayerOutfit);
REGISTER_COMPONENT(EnemyPlayerPVPAttackSystem);
REGISTER_COMPONENT(EnemyPlayerPVPSkillSystem);

void EnemyPlayerPVP::CreationStep() {
    EnemyBase::CreationStep();
    // Found here and not in FirstFrameStep, because the outfit created there writes the sword into
    // this system.
    enemyPlayerPvpAttackSystem = attackSystemBase.As<EnemyPlayerPVPAttackSystem>();
    enemyPlayerPvpSkillSystem = GetComponent<EnemyPlayerPVPSkillSystem>();
    enemyPlayerPvpSkillSystem->Init(this);
}

void EnemyPlayerPVP::FirstFrameStep() {
    enemyPlayerOutfit = NeedComponent<EnemyPlayerOutfit>().Init(this);
    movementSystemBase = NeedComponent<MovementSystemBase>().Init(this);
    animationSystemBase->SetFloat(AnimationKey::WalkBlend, 1);
    isActive = true;
    OnDeathEvent.Subscribe(this, &EnemyPlayerPVP::Death);
}

void EnemyPlayerPVP::LateStep() {
    if (posUI && isHealthActive && UICharacters::instance) UICharacters::instance->SetHealth(this, HealthBarType::red);
}

EnemyPlayerOutfit* EnemyPlayerOutfit::Init(EnemyPlayerPVP* owner) {
    enemyPlayerPvp = owner;
    Items = GetComponentsInChildren<Item>();
    // The levels have to be known before UpdateOutfit; until then each is 1.
    CalculateLevel();
    UpdateOutfit();
    return this;
}

// The levels are stored because asking the balance again may roll another shift. UpdateOutfit can
// therefore be repeated without changing his strength.
void EnemyPlayerOutfit::CalculateLevel() {
    swordLevel = Balance().GetPVPEnemyPlayerLevel(DataManager::SwordLevel());
    helmetLevel = Balance().GetPVPEnemyPlayerLevel(DataManager::HelmetLevel());
    armorLevel = Balance().GetPVPEnemyPlayerLevel(DataManager::ArmorLevel());
    bootsLevel = Balance().GetPVPEnemyPlayerLevel(DataManager::BootsLevel());
}

void EnemyPlayerOutfit::UpdateOutfit() {
    BlacksmithLevelBase();
    const DifficultyData& balance = Balance();
    enemyPlayerPvp->animationSystemBase->SetFloat(AnimationKey::AttackSpeed, balance.GetAttackSpeed(swordLevel));
    const float protection = balance.GetArmor(armorLevel, ItemType::armor) +
                             balance.GetArmor(helmetLevel, ItemType::helmet) +
                             balance.GetArmor(bootsLevel, ItemType::boots);
    // Replaces the whole struct, so a stat not named here returns to its default. With a
    // protection of 70 and a multiplier of 3, his health is 210, and the next line fills him up to
    // it.
    enemyPlayerPvp->characterStats = {.damage = balance.GetArmor(swordLevel, ItemType::sword),
                                      .health = protection * balance.enemyHealthMultiplier};
    enemyPlayerPvp->healthSystemBase->SetHealth(enemyPlayerPvp->characterStats.health);
}

void EnemyPlayerOutfit::BlacksmithLevelBase() {
    // In the order of ItemType.
    const std::array levels{armorLevel, helmetLevel, bootsLevel, swordLevel};
    for (const Handle<Item>& item : Items) {
        // The item's type is the index into the array. A type beyond the four makes at() throw
        // instead of reading past the end.
        item->SetLevel(levels.at(size_t(item->type)));
        if (Sword* sword = item->GetComponent<Sword>()) enemyPlayerPvp->enemyPlayerPvpAttackSystem->sword = sword;
    }
}

bool EnemyPlayerPVPAttackSystem::BeginAttack(CharacterBase* target) {
    // The target changes only when a swing really starts, so a refused call cannot redirect the
    // one that is running.
    if (!SwordAttackSystem::BeginAttack(target)) return false;
    currentTarget = target;
    return true;
}

void EnemyPlayerPVPAttackSystem::ApplyDamage() {
    SwordSound();
    // The distance is checked again at the moment of the blow: a target who stepped away during
    // the swing is missed, though the sound has played.
    if (currentTarget && IsAttackDistance(currentTarget->Position())) {
        Strike{characterBase, Position(), CalculateDamage()}.Hit(currentTarget);
    }
}

void EnemyPlayerPVPSkillSystem::DestroyStep() {
    // Unless the skill's entry asks for a child, the telegraph is not attached to him and would
    // outlive him.
    if (indicator_) Destroy(indicator_->GetObject());
}

SkillSystemBase* EnemyPlayerPVPSkillSystem::Init(CharacterBase* character) {
    // A copy, so that filtering and drawing leave the shared catalogue as it is.
    std::vector<Asset<SkillScriptable>> candidates = GamePlayManager::Instance->SkillScriptables;
    std::erase_if(candidates, [](SkillScriptable* entry) { return !entry->PlayerSkillIndicator; });
    // Skills already in the list count toward the three: with one there, two are drawn. Too few
    // candidates end the loop early.
    while (unlockedSkills.size() < kSkillCount && !candidates.empty()) {
        unlockedSkills.push_back(TakeRandom(candidates));
    }
    return SkillSystemBase::Init(character);
}

bool EnemyPlayerPVPSkillSystem::BeginAttack(CharacterBase* newTarget) {
    if (!SkillSystemBase::BeginAttack(newTarget)) return false;
    const SkillScriptable& entry = CurrentSkill();
    // Spawned at the start of the cast, unlike the player's skills, because the telegraph needs it
    // to work out the target. Its damage is therefore fixed here too.
    skillBase_ = SpawnSkill();
    skillBase_->GetObject().SetActive(false);
    skillBase_->SetTargetGroup({target});
    if (entry.PlayerSkillIndicator) Telegraph(entry);
    PlayCast(entry.enemyAnimation);
    return true;
}

void EnemyPlayerPVPSkillSystem::Telegraph(const SkillScriptable& entry) {
    const CharacterBase* aim = skillBase_->CalculateTarget();
    // The place is settled now and used again at release, so the skill lands on its mark even if
    // the target has moved on. Without a target, he marks his own position.
    skillTargetPos_ = aim ? aim->Position() : Position();
    Object& telegraph = *entry.PlayerSkillIndicator.Instantiate(skillTargetPos_, Rotation());
    indicator_ = telegraph.GetComponentInChildren<Indicator>();
    indicator_->Initialize(entry.IndicatorDuration, true);
    if (entry.IsChild) telegraph.SetParent(&GetObject());
}

SkillBase* EnemyPlayerPVPSkillSystem::Attack() {
    if (!isAttack || !skillBase_) return nullptr;
    skillBase_->GetObject().SetActive(true);
    skillBase_->StartSkill(skillTargetPos_);
    // Gives the skill away: EndAttack then finds nothing to destroy, and a second release in the
    // same cast returns null.
    return std::exchange(skillBase_, nullptr);
}

void EnemyPlayerPVPSkillSystem::EndAttack() {
    // A cast that was cut short never released its skill.
    if (skillBase_) Destroy(std::exchange(skillBase_, nullptr)->GetObject());
    HeroSkillSystem::EndAttack();
}

float EnemyPlayerPVPSkillSystem::CalculateDamage() {
    return HeroSkillSystem::CalculateDamage() * Balance().pvpSkillDamageMultiplier;
}

bool EnemyPlayerPVPSkillSystem::IsAttackDistance(Vec3 point) const {
    // The range is squared, so a skillRange of 25 reaches 5 units. It belongs to the current skill
    // and replaces attackRange, so the list must not be empty here.
    return DistanceSquared(Position(), point) <= CurrentSkill().skillRange;
}

}  // namespace game
