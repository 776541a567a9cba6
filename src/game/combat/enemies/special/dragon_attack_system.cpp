/*
 * Starts a breath only when the first character in reach is nearly straight ahead, and shows a
 * warning for a second once the attack has begun. `BeginAttack` and `ApplyDamage` each ask
 * `effectRange` for a new list, so the victims are those in reach when the damage falls, not those
 * who were there at the start. `EndAttack` hides the warning again.
 */
#include "game/combat/enemies/special/dragon_attack_system.h"

#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/skills/effect_range.h"
#include "game/combat/skills/indicator.h"
#include "game/combat/skills/skill_base.h"

namespace game {
namespace {

constexpr float kMaxSideways = 1;
constexpr float kWarningSeconds = 1;

}  // namespace

REGISTER_COMPONENT(DragonAttackSystem);

void DragonAttackSystem::Describe(Fields& fields) {
    EnemyAttackSystem::Describe(fields);
    BIND_FIELDS(fields, indicator);
}

void DragonAttackSystem::CreationStep() {
    effectRange = GetComponentInChildren<EffectRange>();
    effectRange->AddEnemyType<Player>();
    effectRange->AddEnemyType<HelperBase>();
}

bool DragonAttackSystem::BeginAttack(CharacterBase* target) {
    if (!IsLinedUp() || !EnemyAttackSystem::BeginAttack(target)) return false;
    if (indicator) indicator->Initialize(kWarningSeconds, false);
    return true;
}

bool DragonAttackSystem::IsLinedUp() const {
    const CharacterList inReach = effectRange->GetList();
    if (inReach.empty()) return false;
    // Measured in the dragon's own space, so its facing counts: a local x of -0.8 passes and 1.2
    // does not.
    return std::abs(GetObject().WorldPose().InverseTransformPoint(inReach.front()->Position()).x) <= kMaxSideways;
}

void DragonAttackSystem::ApplyDamage() {
    ShowSwing();
    Strike{characterBase, Position(), CalculateDamage()}.HitAll(effectRange->GetList());
}

void DragonAttackSystem::EndAttack() {
    if (indicator) indicator->GetObject().SetActive(false);
    EnemyAttackSystem::EndAttack();
}

}  // namespace game
