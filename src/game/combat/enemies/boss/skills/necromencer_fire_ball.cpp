/*
 * Flies a fireball to a point fixed when it was cast and hits on arrival. Init picks the point and
 * detaches the ball from its parent, so it has to run before AttackCoroutine, which flies there,
 * calls BeginHit and then ends the skill.
 */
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
    StraightSkill::Describe(fields);
    BIND_FIELDS(fields, speed, particle);
    // AttackCoroutine divides by the speed: a distance of 12 at speed 4 takes 3 seconds, but speed
    // 0 would give no usable time.
    if (speed <= 0) fields.Fail("a fireball needs a speed");
}

void NecromencerFireBall::Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage,
                               CharacterBase* target) {
    StraightSkill::Init(origin, skillScriptable, damage, target);
    if (!target) return EndSkill();
    targetPosition = target->posParticle->Position() + Vec3::Down() * Random.Range(0.f, kMaxDrop);
    GetObject().Detach();
}

Sequence NecromencerFireBall::AttackCoroutine() {
    if (!target) co_return;
    travelTime = Distance(Position(), targetPosition) / speed;
    co_await FlyStraight(
        {.start = NextPhysicsStep(), .speed = speed, .seconds = travelTime, .destination = targetPosition});
    BeginHit();
    EndSkill();
}

void NecromencerFireBall::BeginHit() {
    if (particle) {
        // The burst is shown at height 0, straight below the ball, however high the ball ended.
        particle->SetPosition(Position().WithY(0));
        ParticleSystem::Release(*particle);
    }
    StraightSkill::BeginHit();
}

}  // namespace game
