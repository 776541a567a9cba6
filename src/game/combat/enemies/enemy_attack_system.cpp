/*
 * Carries a swing from BeginAttack, which stores the target and starts the clip, through one or
 * more ApplyDamage calls to EndAttack. The target is tested again at each hit, so one who steps
 * out of reach in time is spared.
 */
#include "game/combat/enemies/enemy_attack_system.h"

#include "engine/particles/particle_system.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/character_base.h"
#include "game/combat/characters/health_system_base.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {

REGISTER_COMPONENT(EnemyAttackSystem);
REGISTER_COMPONENT(EnemyAttackSystemWithParticleSpawner);

void EnemyAttackSystem::Describe(Fields& fields) {
    AttackSystemBase::Describe(fields);
    BIND_FIELDS(fields, attackParticle, attackCount);
    // CalculateDamage divides by this count, so zero must be refused here.
    if (attackCount < 1) fields.Fail("a swing has at least one hit");
}

void EnemyAttackSystem::DestroyStep() {
    if (soundHolder) soundHolder->FadeOutStopSound();
}

bool EnemyAttackSystem::BeginAttack(CharacterBase* target) {
    // A refused swing leaves currentTarget alone, so hits still to come keep their target.
    if (!IsReady()) return false;
    isAttack = true;
    currentTarget = target;
    characterBase->animationSystemBase->AttackAnimation(AnimationKey::Attack, false);
    return true;
}

void EnemyAttackSystem::ApplyDamage() {
    // The effect and sound play even when the hit then misses.
    ShowSwing();
    HitCurrentTarget();
}

void EnemyAttackSystem::ShowSwing() {
    if (attackParticle) attackParticle->Play();
    SwordSound();
}

bool EnemyAttackSystem::HitCurrentTarget() {
    if (!currentTarget || !currentTarget->IsAlive() || !IsAttackDistance(currentTarget->Position())) return false;
    currentTarget->healthSystemBase->Hit(characterBase, Position(), CalculateDamage(), nullptr);
    return true;
}

void EnemyAttackSystem::EndAttack() {
    if (attackParticle) {
        attackParticle->Stop();
        if (soundHolder) soundHolder->FadeOutStopSound();
    }
    AttackSystemBase::EndAttack();
}

float EnemyAttackSystem::CalculateDamage() {
    // With damage 30 and attackCount 3, each hit deals 10, and a missed one loses just its own
    // share.
    return characterBase->characterStats.damage / float(attackCount);
}

void EnemyAttackSystemWithParticleSpawner::Describe(Fields& fields) {
    EnemyAttackSystem::Describe(fields);
    BIND_FIELDS(fields, ParticleToSpawn, ParticlePositionTransform, particleDestroyDelay, isTransformParent);
}

void EnemyAttackSystemWithParticleSpawner::ApplyDamage() {
    if (ParticleToSpawn) {
        const Vec3 position = ParticlePositionTransform ? ParticlePositionTransform->Position() : Position();
        // Spawned ahead of the base's reach test, so it appears on a miss too. The delay leaves it
        // time to play before it is removed.
        Destroy(ParticleToSpawn.Instantiate(position, Rotation(), isTransformParent ? &GetObject() : nullptr),
                particleDestroyDelay);
    }
    EnemyAttackSystem::ApplyDamage();
}

}  // namespace game
