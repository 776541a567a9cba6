/*
 * Takes an enemy from a hit to its death. A common enemy's `Hit` deals the damage first; below 1
 * health the enemy borrows a pooled effect, leaves a body and reports its death, and otherwise it
 * may be pushed back. The push is a sequence that drives the navigation agent and holds `isPushed`
 * meanwhile. `EndKnockback` closes it both at its natural end and when the component is disabled
 * halfway.
 */
#include "game/combat/enemies/enemy_health_system.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/skill_system_base.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_dead_particle_pooling.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/audio/sound_data.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/object_pooling_manager.h"

namespace game {
namespace {

constexpr float kDeathEffectSeconds = 2;
constexpr float kBodyShrinkSeconds = 0.25f;
constexpr float kKnockbackSpeed = 30;
constexpr float kKnockbackSeconds = 0.15f;

EnemyDeadParticlePooling* DeathEffects() {
    return ObjectPoolingManager::Instance ? ObjectPoolingManager::Instance->enemyDeadParticlePooling.Get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(EnemyHealthSystem);

void HostileHealthSystem::Describe(Fields& fields) {
    HealthSystemBase::Describe(fields);
    BIND_FIELDS(fields, model_, hitParticle_, hitSound_, deathSound_, bodySeconds_, hitFlash_);
}

void HostileHealthSystem::FirstFrameStep() {
    // Fills the pool of this kind ahead of time, so that the first death need not wait for it.
    if (DeathEffects() && deathParticle)
        DeathEffects()->AddEnemyDeadParticleToPoolingSystem(GetEnemyType(), deathParticle);
}

HealthSystemBase* HostileHealthSystem::Init(CharacterBase* character) {
    // Null for a character that is not an `EnemyBase`; the two getters below then fall back to
    // `redsoldier` and `small`.
    enemyBase = dynamic_cast<EnemyBase*>(character);
    return HealthSystemBase::Init(character);
}

EnemyType HostileHealthSystem::GetEnemyType() const {
    return enemyBase && enemyBase->enemyData ? enemyBase->enemyData->enemyType : EnemyType::redsoldier;
}

EnemyScale HostileHealthSystem::GetEnemyScale() const {
    return enemyBase && enemyBase->enemyData ? enemyBase->enemyData->enemyScale : EnemyScale::small;
}

void HostileHealthSystem::TakeDamage(CharacterBase* origin, float damage, SkillScriptable* skill) {
    // Any fraction costs a whole point: a hit of 9.2 takes 10.
    damage = std::ceil(damage);
    SetHealth(Health() - damage);
    ShowDamage(damage, false);
    ShowHit();
    // Listeners get the full rounded damage, even if less health was left.
    if (dynamic_cast<Player*>(origin)) OnHit.Raise(damage);
    // Less than one point counts as dead, so 10.5 health does not survive a hit of 10.
    if (Health() >= 1) return;

    SpawnDeathParticle();
    LeaveBody();
    PlayOnce(deathSound_);
    // Comes last, because the effect and the body are placed by the position and pose of the enemy
    // while it is still there.
    Death(origin, damage, skill);
}

void HostileHealthSystem::ShowHit() const {
    if (model_) model_->Flash(Color::White().WithAlpha(hitFlash_));
    if (hitParticle_) hitParticle_->Play();
    PlayOnce(hitSound_);
}

void HostileHealthSystem::SpawnDeathParticle() const {
    EnemyDeadParticlePooling* pool = DeathEffects();
    if (!pool || !deathParticle) return;
    // An enemy can die before its first frame.
    pool->AddEnemyDeadParticleToPoolingSystem(GetEnemyType(), deathParticle);
    Object& effect = pool->GetFromPool(GetEnemyType(), characterBase->posParticle->Position());
    // Books the return at once, so nobody else has to give the effect back.
    pool->AddToPool(effect, GetEnemyType(), kDeathEffectSeconds);
}

// The enemy itself goes at the end of the frame; a bare copy of its model falls over in its place.
void HostileHealthSystem::LeaveBody() const {
    // This also keeps the division by `bodySeconds_` below from meeting a zero.
    if (!model_ || !model_->IsLive() || bodySeconds_ <= 0) return;
    Object& body = Object::Create("Body");
    // The body has no parent, so the model's world pose serves as its local one.
    body.SetLocalPose(model_->GetObject().WorldPose());
    Model& copy = body.AddComponent<Model>();
    copy.model = model_->model;
    copy.tint = model_->tint;
    copy.Flash();
    Animator& animator = body.AddComponent<Animator>();
    // A clip that is too long is sped up to fit, while a short one keeps its normal speed: 3
    // seconds of clip in 2 seconds of lying run at 1.5.
    animator.speed = std::max(animator.ClipLength("death") / bodySeconds_, 1.f);
    animator.Play("death", 0);
    tween::Scale(body, 0, kBodyShrinkSeconds).SetDelay(bodySeconds_).SetEase(Ease::InQuad);
    // The shrinking starts after `bodySeconds_`, so the body goes just as it ends.
    Destroy(body, bodySeconds_ + kBodyShrinkSeconds);
}

void HostileHealthSystem::Death(CharacterBase* origin, float damage, SkillScriptable* skill) {
    if (isDeath) return;
    DetachPosUI();
    // A kill by anyone on the player's side counts as his, whereas `OnHit` is raised only for the
    // player himself.
    Die({.characterBase = characterBase,
         .origin = origin,
         .enemyType = GetEnemyType(),
         .isBoss = characterBase->IsBoss(),
         .killSkill = skill,
         .damage = damage,
         .isKillByPlayer = origin && origin->IsOnPlayerSide(),
         .enemyScale = GetEnemyScale()});
}

void EnemyHealthSystem::Describe(Fields& fields) {
    HostileHealthSystem::Describe(fields);
    BIND_FIELDS(fields, isKnockbackDisable);
}

void EnemyHealthSystem::DisableStep() {
    // A knockback cut off here would not reach its own ending, and the flag and the animation
    // would stay on.
    if (isPushed) EndKnockback();
    if (characterBase) characterBase->attackSystemBase->isAttack = false;
    HostileHealthSystem::DisableStep();
}

void EnemyHealthSystem::Hit(CharacterBase* origin, Vec3 originPos, float damage, SkillScriptable* skill) {
    if (isDeath) return;
    TakeDamage(origin, damage, skill);
    // A hit without a skill does push; a skill can opt out through `isKnockback`.
    if (isDeath || isKnockbackDisable || GetEnemyScale() == EnemyScale::big || (skill && !skill->isKnockback)) return;
    // A new hit replaces the running push and starts again at full speed, so pushes do not add up.
    StopSequences();
    Start(Knockback(originPos));
}

Sequence EnemyHealthSystem::Knockback(Vec3 originPos) {
    isPushed = true;
    characterBase->animationSystemBase->SetBool(AnimationKey::knockback, true);
    // A medium enemy is pushed at 15 instead of 30.
    const float speed = GetEnemyScale() == EnemyScale::medium ? kKnockbackSpeed / 2 : kKnockbackSpeed;
    // Points away from the origin of the hit, with the height left out so that the push stays
    // level.
    const Vec3 velocity = (Position() - originPos).Flat().Normalized() * speed;
    const Handle<NavAgent> agent = GetComponent<NavAgent>();
    for (float elapsed = 0; elapsed < kKnockbackSeconds; elapsed += Time::Delta()) {
        // Repeated each frame, so that the push goes on even if the agent was switched off or
        // stopped in between.
        agent->SetEnabled(true);
        agent->isStopped = false;
        // The speed falls evenly to zero: from 30 it is 15 after 0.075 seconds, which moves a
        // small enemy about 2.25 units in all.
        agent->SetVelocity(velocity * (1 - elapsed / kKnockbackSeconds));
        co_await NextFrame();
    }
    EndKnockback();
}

// Whatever it had begun, or began while it reeled, is abandoned.
void EnemyHealthSystem::EndKnockback() {
    isPushed = false;
    characterBase->attackSystemBase->isAttack = false;
    if (auto* skills = GetComponent<SkillSystemBase>()) skills->isAttack = false;
    AnimationSystemBase& animation = *characterBase->animationSystemBase;
    animation.SetBool(AnimationKey::knockback, false);
    // Otherwise a trigger still pending could start a swing after the push, with `isAttack`
    // already cleared.
    if (animation.animator) animation.animator->ResetTrigger(AnimationKey::Attack);
}

}  // namespace game
