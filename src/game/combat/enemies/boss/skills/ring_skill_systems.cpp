/*
 * Draws warnings under a boss as a cast begins and settles what becomes of them at the blow.
 * Stomps remove their ring, fields leave it lying in the world, and the wave's path is detached as
 * soon as it is placed. Rings are sized from Reach(), the square root of attackRange, while the
 * path has a fixed size.
 */
#include "game/combat/enemies/boss/skills/ring_skill_systems.h"

#include "game/combat/skills/indicator.h"
#include "game/combat/skills/skill_base.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {
namespace {

// Skill indexes count from 0, so this is the second skill of the list.
constexpr int kReaperSummon = 1;
constexpr float kReaperWarningSeconds = 1;

constexpr int kFrostStrike = 1;
constexpr float kFrostStrikeSeconds = 0.75f;
constexpr float kFrostStrikeShareOfReach = 0.8f;

// The wave (Skills/Boss/LavaWave) sets off 6.75 ahead of the boss, 2.6 deep, and sweeps 24 on. Its path is drawn from
// half that depth and the hero's radius behind its start, so that he is hit only with his feet on the red.
constexpr Vec3 kWavePathStart{1, 0, 4.55f};
constexpr float kWaveWarningSeconds = 2.3f;
constexpr float kWaveSize = 23;

}  // namespace

REGISTER_COMPONENT(CentaurSkillSystem);
REGISTER_COMPONENT(MinotaurSkillSystem);
REGISTER_COMPONENT(IceWitchSkillSystem);
REGISTER_COMPONENT(MushroomSkillSystem);
REGISTER_COMPONENT(GrimReaperSkillSystem);
REGISTER_COMPONENT(DeathKingSkillSystem);
REGISTER_COMPONENT(TodzillaSkillSystem);
REGISTER_COMPONENT(WormSkillSystem);

void StompSkillSystem::Telegraph() {
    IndicatorUnderBoss().Initialize(seconds_, Reach(), isTimed_);
}

SkillBase* StompSkillSystem::Attack() {
    RemoveIndicator();
    return BossSkillSystem::Attack();
}

void FieldSkillSystem::Telegraph() {
    IndicatorUnderBoss().Initialize(ring_.seconds, Reach() * ring_.shareOfReach, true, ring_.lifetime);
}

SkillBase* FieldSkillSystem::Attack() {
    // Detached, the ring stays where the blow fell when the boss moves on. Death then counts it as
    // lying in the world and removes it if the boss dies first.
    if (SkillIndicator) SkillIndicator->GetObject().Detach();
    return BossSkillSystem::Attack();
}

void GrimReaperSkillSystem::Describe(Fields& fields) {
    BossSkillSystem::Describe(fields);
    BIND_FIELDS(fields, SummonParticle, summonSoundHolder);
}

void GrimReaperSkillSystem::Telegraph() {
    // The summon draws no ring at the boss; its warning is a sound and a particle object, which
    // EndAttack switches off again.
    if (currentSkillIndex != kReaperSummon)
        return IndicatorUnderBoss().Initialize(kReaperWarningSeconds, Reach(), true);
    if (summonSoundHolder) summonSoundHolder->PlaySound();
    if (SummonParticle) SummonParticle->SetActive(true);
}

void GrimReaperSkillSystem::EndAttack() {
    if (SummonParticle) SummonParticle->SetActive(false);
    BossSkillSystem::EndAttack();
}

void DeathKingSkillSystem::Describe(Fields& fields) {
    BossSkillSystem::Describe(fields);
    BIND_FIELDS(fields, frostStrikeTransform);
}

void DeathKingSkillSystem::Telegraph() {
    if (currentSkillIndex != kFrostStrike) return;
    Indicator& ring = IndicatorUnderBoss();
    ring.SetPosition(frostStrikeTransform->Position());
    // An attackRange of 100 gives a reach of 10 and a ring of 8.
    ring.Initialize(kFrostStrikeSeconds, Reach() * kFrostStrikeShareOfReach, true);
}

SkillBase* DeathKingSkillSystem::Attack() {
    SkillBase* skill = BossSkillSystem::Attack();
    // The skill has to exist before it can be moved. The frost strike lands where its ring was
    // drawn from; other skills land on the target's present place, or its place at the start of
    // the cast if it is gone.
    skill->SetPosition(currentSkillIndex == kFrostStrike ? frostStrikeTransform->Position() : AimPoint());
    RemoveIndicator();
    return skill;
}

void TodzillaSkillSystem::Telegraph() {
    Indicator& path = IndicatorUnderBoss();
    // Placed while still a child, so that the offset turns with the boss, and detached only then.
    // The 4.55 ahead is 6.75 less half the depth, 1.3, and 0.9 for the hero.
    path.GetObject().SetLocalPosition(kWavePathStart);
    path.GetObject().Detach();
    path.Initialize(kWaveWarningSeconds, kWaveSize, true);
}

}  // namespace game
