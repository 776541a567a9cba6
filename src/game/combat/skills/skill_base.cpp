/*
 * Carries what skills share: `Init` stores caster, entry, damage and target and tells the reach
 * whom to collect, and `StartSkill` runs the sequence of the concrete skill. Blows are dealt
 * through `Strike`, which holds its own copy of the position and damage. `TimedCycle` is a ready
 * sequence for skills that strike once or at intervals, calling `Advance` for movement.
 */
#include "game/combat/skills/skill_base.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/tags.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/skills/effect_range.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/coroutine_manager.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/haptic_manager.h"

namespace game {
namespace {

constexpr int kStrikesPerFrame = 3;
constexpr float kBlindAimDistance = 10;

}  // namespace

bool Strike::Hit(CharacterBase* victim) const {
    if (!victim || !victim->IsAlive()) return false;
    victim->healthSystemBase->Hit(origin, position, damage, skill);
    return true;
}

void Strike::HitAll(const CharacterList& victims) const {
    for (auto victim = victims.rbegin(); victim != victims.rend(); ++victim) Hit(*victim);
}

// Both the strike and the list are taken by value because the sequence lives on across frames,
// when their source may be gone.
Sequence Strike::HitInTurn(Strike strike, CharacterList victims, bool isFelt) {
    for (int i = int(victims.size()) - 1; i >= 0; --i) {
        if (!strike.Hit(victims[i])) continue;
        // The exchange clears the flag, so a volley gives one pulse, at the first victim that is
        // really hit.
        if (std::exchange(isFelt, false)) HapticManager::GenerateHapticWithInterval(HapticType::LightImpact);
        // Seven living victims are struck as 6, then 5 4 3, then 2 1 0, with a frame between the
        // groups. A dead one at a resting place is passed without the rest.
        if (i % kStrikesPerFrame == 0) co_await NextFrame();
    }
}

void PlayIfSet(SoundHolder* sound) {
    if (sound) sound->PlaySound();
}

CharacterBase* PlayerOrHelperOf(const Collider& collider) {
    return collider.HasTag(Tag::Player) || collider.HasTag(Tag::Helper) ? collider.GetComponent<CharacterBase>()
                                                                        : nullptr;
}

void SkillBase::Describe(Fields& fields) {
    BIND_FIELDS(fields, afterEffect);
}

void SkillBase::CreationStep() {
    effectRange = GetComponentInChildren<EffectRange>();
}

void SkillBase::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) {
    origin = caster;
    skillScriptable = entry;
    damage = strikeDamage;
    target = casterTarget;
    // Clears `target` on its death, after which `AimPoint` falls back to a point ahead.
    if (target) target->OnDeathEvent.Subscribe(this, &SkillBase::RemoveCharacter);

    if (!effectRange) return;
    // A skill without a caster takes the other branch and counts as hostile to the player's side.
    if (origin && origin->IsOnPlayerSide()) {
        effectRange->AddEnemyType<EnemyBase>();
    } else {
        effectRange->AddEnemyType<HelperBase>();
        effectRange->AddEnemyType<Player>();
    }
}

void SkillBase::BeginHit() {
    if (!effectRange) return;
    // The strikes go on when the skill is gone.
    CoroutineManager::instance->BeginCoroutine(Strike::HitInTurn(StrikeFromHere(), effectRange->GetList(), isPlayer));
}

void SkillBase::StartSkill(Vec3 targetPos) {
    Start(AttackCoroutine());
}

void SkillBase::EndSkill() {
    // Released first, since destroying the object would take its child effect along.
    if (afterEffect) ParticleSystem::Release(*afterEffect);
    Destroy(GetObject());
}

bool SkillBase::IsCastByPlayer() const {
    return origin.As<Player>() != nullptr;
}

CharacterBase* SkillBase::NearestOfGroup() const {
    CharacterBase* nearest = nullptr;
    const auto distance = [this](const CharacterBase* other) { return DistanceSquared(other->Position(), Position()); };
    for (CharacterBase* member : targetGroup) {
        if (member && (!nearest || distance(member) < distance(nearest))) nearest = member;
    }
    return nearest;
}

void SkillBase::GrowWithPet(float largest) {
    const Pet* pet = origin.As<Pet>();
    if (!pet) return;
    // Level 1 gives 0 and keeps the scale at 1. With a top level of 19, level 10 gives 9 / 18 =
    // 0.5, so a `largest` of 3 doubles the size.
    const float power = InverseLerp(1, float(pet->petData->maxPetLevel), float(pet->petData->attackPowerLevel()));
    GetObject().SetLocalScale(Lerp(1, largest, power));
}

Vec3 SkillBase::AimPoint() const {
    return target ? target->Position() : Position() + Forward() * kBlindAimDistance;
}

void SkillBase::BeginHitWhenDue() {
    if (Time::PreciseNow() <= lastStrikeTime_ + skillScriptable->secondPerDamage) return;
    // Counted from now and not from when the strike was due, so a long frame is not followed by a
    // burst of catching up.
    lastStrikeTime_ = Time::PreciseNow();
    BeginHit();
}

void SkillBase::BeginLingering() {
    for (ParticleSystem* effect : GetComponentsInChildren<ParticleSystem>()) effect->loop = false;
}

Sequence SkillBase::TimedCycle(float delay, float destroyDelay, Handle<SoundHolder> loopSound) {
    // The end is fixed before the delay, which therefore eats into the duration: 3 s with a delay
    // of 1 leaves about 2 s of strikes.
    const double end = Time::PreciseNow() + skillScriptable->duration;
    const bool isSingle = skillScriptable->isSingleAttack;
    // Set back by one interval so that the first periodic strike is due in the first frame after
    // the delay.
    lastStrikeTime_ = Time::PreciseNow() - skillScriptable->secondPerDamage;
    co_await NextPhysicsStep();
    co_await Seconds(delay);

    if (isSingle) {
        BeginHit();
    } else {
        PlayIfSet(loopSound);
    }
    // A single attack goes through the loop as well, because `Advance` runs until the duration is
    // over.
    while (Time::PreciseNow() < end) {
        co_await NextFrame();
        Advance();
        if (!isSingle) BeginHitWhenDue();
    }

    if (loopSound) loopSound->FadeOutStopSound();
    BeginLingering();
    co_await Seconds(destroyDelay);
    EndSkill();
}

}  // namespace game
