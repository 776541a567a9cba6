#include "game/combat/enemies/boss/todzilla_attack_system.h"

#include "engine/physics/collider.h"
#include "game/combat/skills/static_effect_range.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {

REGISTER_COMPONENT(TodzillaAttackSystem);

void TodzillaAttackSystem::Describe(Fields& fields) {
    EnemyAttackSystem::Describe(fields);
    BIND_FIELDS(fields, tailAttackSound);
}

void TodzillaAttackSystem::CreationStep() {
    staticEffectRange = GetComponentInChildren<StaticEffectRange>();
}

void TodzillaAttackSystem::ApplyDamage() {
    if (applyDamageCount == 1) {
        applyDamageCount = 0;
        return EnemyAttackSystem::ApplyDamage();
    }
    applyDamageCount = 1;
    if (tailAttackSound) tailAttackSound->PlaySound();
    staticEffectRange->SetActive(true, characterBase, nullptr, CalculateDamage());
    // A zone notices only those who enter it while it is armed, so the tail has to arrive anew.
    staticEffectRange->NeedComponent<Collider>().RestartContacts();
}

void TodzillaAttackSystem::EndAttack() {
    staticEffectRange->SetActive(false);
    EnemyAttackSystem::EndAttack();
}

}  // namespace game
