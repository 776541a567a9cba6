/*
 * Puts thrown skills into play and marks the ground where they will come down. The fireball bosses
 * share MarkLanding, which runs once the skill object exists. BeholderSkillSystem replaces Attack
 * entirely and therefore calls it by itself. Telegraph overrides start the warnings and effects,
 * and EndAttack overrides undo them before handing on to the base.
 */
#include "game/combat/enemies/boss/skills/thrower_skill_systems.h"

#include "engine/animation/spring_bones.h"
#include "engine/particles/particle_system.h"
#include "game/combat/enemies/boss/skills/necromencer_fire_ball.h"
#include "game/combat/skills/indicator.h"

namespace game {
namespace {

constexpr float kFireballSize = 6;
constexpr float kVinesSeconds = 1;
constexpr float kVinesShareOfRange = 0.9f;
constexpr float kWebSeconds = 0.6f;
constexpr float kWebSize = 8;

}  // namespace

REGISTER_COMPONENT(WitchSkillSystem);
REGISTER_COMPONENT(EntSkillSystem);
REGISTER_COMPONENT(NecromencerSkillSystem);
REGISTER_COMPONENT(BeholderSkillSystem);
REGISTER_COMPONENT(SpiderSkillSystem);

SkillBase* FireballSkillSystem::Attack() {
    SkillBase* skill = BossSkillSystem::Attack();
    MarkLanding(skill);
    return skill;
}

void FireballSkillSystem::MarkLanding(SkillBase* skill) {
    const auto* ball = dynamic_cast<NecromencerFireBall*>(skill);
    // The cast gives null for a null skill and for one of another kind, so an Ent's vines pass
    // through unmarked.
    if (ball && ball->target) IndicatorAt(AimPoint()).Initialize(ball->travelTime, kFireballSize, true);
}

void EntSkillSystem::Telegraph() {
    if (currentSkillIndex != 0) return;
    // The root is taken after the share: an attackRange of 100 gives sqrt(90), about 9.5, not 90.
    IndicatorUnderBoss().Initialize(kVinesSeconds, std::sqrt(kVinesShareOfRange * attackRange), true);
}

void NecromencerSkillSystem::Describe(Fields& fields) {
    FireballSkillSystem::Describe(fields);
    BIND_FIELDS(fields, particle);
}

void NecromencerSkillSystem::Telegraph() {
    if (particle && currentSkillIndex == 1) particle->SetActive(true);
}

void NecromencerSkillSystem::EndAttack() {
    // Must come before the base EndAttack, while isAttack still tells whether a cast was running.
    if (isAttack && currentSkillIndex == 0) RemoveIndicator();
    if (particle) particle->SetActive(false);
    FireballSkillSystem::EndAttack();
}

void BeholderSkillSystem::Describe(Fields& fields) {
    FireballSkillSystem::Describe(fields);
    BIND_FIELDS(fields, skillParticle, littleEyes, middleEye);
}

void BeholderSkillSystem::Telegraph() {
    if (skillParticle && currentSkillIndex == 0) skillParticle->Play();
    SetStalksSwinging(false);
}

SkillBase* BeholderSkillSystem::Attack() {
    if (skillParticle) skillParticle->Stop();
    // One skill per little eye leaves no single object to return. These rely on Init alone, while
    // the great eye's ball is started here.
    if (currentSkillIndex != 0) {
        for (const Handle<Object>& eye : littleEyes) SpawnAt(*eye);
        return nullptr;
    }
    const Handle<SkillBase> ball = SpawnAt(*middleEye);
    ball->StartSkill({});
    MarkLanding(ball);
    return ball;
}

Handle<SkillBase> BeholderSkillSystem::SpawnAt(const Object& eye) {
    const Handle<SkillBase> skill = CurrentSkill().skill.Instantiate(eye.Position(), Rotation(), &GetObject());
    skill->Init(characterBase, &CurrentSkill(), CalculateDamage(), target);
    return skill;
}

void BeholderSkillSystem::EndAttack() {
    SetStalksSwinging(true);
    FireballSkillSystem::EndAttack();
}

void BeholderSkillSystem::SetStalksSwinging(bool isSwinging) const {
    for (const Handle<SpringBones>& stalks : GetComponentsInChildren<SpringBones>()) stalks->SetEnabled(isSwinging);
}

SkillBase* SpiderSkillSystem::Attack() {
    SkillBase* skill = BossSkillSystem::Attack();
    // The web is known by its index and timed by a constant, so nothing is read from the returned
    // skill.
    if (currentSkillIndex == 0) IndicatorAt(AimPoint()).Initialize(kWebSeconds, kWebSize, true);
    return skill;
}

}  // namespace game
