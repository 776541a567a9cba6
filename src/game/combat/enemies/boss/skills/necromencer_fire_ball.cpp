#include "game/combat/enemies/boss/skills/necromencer_fire_ball.h"

#include "engine/particles/particle_system.h"
#include "game/combat/characters/character_base.h"

namespace game {
namespace {

// It is aimed up to this far below the target's middle.
constexpr float kMaxDrop = 3;

}  // namespace

REGISTER_COMPONENT(NecromencerFireBall);

void NecromencerFireBall::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, speed, particle);
    if (speed <= 0) fields.Fail("a fireball needs a speed");
}

void NecromencerFireBall::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage,
                               CharacterBase* target) {
    SkillBase::Init(origin, skillScriptable, damage, target);
    if (!target) return EndSkill();
    targetPosition = target->posParticle->Position() + Vec3::Down() * Random.Range(0.f, kMaxDrop);
    GetObject().Detach();
}

Sequence NecromencerFireBall::AttackCoroutine() {
    if (!target) co_return;
    travelTime = Distance(Position(), targetPosition) / speed;
    co_await NextPhysicsStep();
    for (float elapsed = 0; elapsed < travelTime; elapsed += Time::Delta()) {
        SetPosition(MoveTowards(Position(), targetPosition, speed * Time::Delta()));
        co_await NextFrame();
    }
    BeginHit();
    EndSkill();
}

void NecromencerFireBall::BeginHit() {
    if (particle) {
        particle->SetPosition(Position().WithY(0));
        ParticleSystem::Release(*particle);
    }
    SkillBase::BeginHit();
}

}  // namespace game
