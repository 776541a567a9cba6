/*
 * Sends a boss leaping towards its target and strikes a spot fixed at the start of the cast.
 * Telegraph works out the spot, queues crouch, rise and flight as one timeline, and marks the
 * spot; Attack removes the mark and moves the new skill there, wherever the target has gone since.
 */
#include "game/combat/enemies/boss/skills/leap_skill_systems.h"

#include "engine/navigation/nav_surface.h"
#include "game/combat/skills/indicator.h"
#include "game/combat/skills/skill_base.h"

namespace game {
namespace {

constexpr float kLeapHeight = 7;

}  // namespace

REGISTER_COMPONENT(FireGolemSkillSystem);
REGISTER_COMPONENT(GolemSkillSystem);
REGISTER_COMPONENT(YetiSkillSystem);

void LeapSkillSystem::Telegraph() {
    const Vec3 towardBoss = (Position() - AimPoint()).Flat().Normalized();
    SkillTargetPosition = AimPoint() + towardBoss * leap_.blowShortfall;
    // With a blow shortfall of 0.5 and a landing shortfall of 7, a boss 10 from its target lands
    // 7.5 short of it, having moved 2.5.
    const Vec3 landing = SkillTargetPosition + towardBoss * leap_.landingShortfall;

    const Tween leap = tween::Timeline(*this).Wait(leap_.crouchSeconds);
    if (leap_.riseSeconds > 0) leap.Append(tween::MoveY(GetObject(), Position().y + kLeapHeight, leap_.riseSeconds));
    // If no walkable ground is found near the landing, the boss comes down where it stands now.
    const Vec3 ground = SampleNavMesh(landing, leap_.landingShortfall).value_or(Position());
    leap.Append(tween::Move(GetObject(), ground, leap_.flightSeconds).SetEase(Ease::InQuad));

    const float seconds = leap_.crouchSeconds + leap_.riseSeconds + leap_.flightSeconds;
    IndicatorAt(SkillTargetPosition).Initialize(seconds, Reach(), leap_.isTelegraphTimed);
}

SkillBase* LeapSkillSystem::Attack() {
    RemoveIndicator();
    SkillBase* skill = BossSkillSystem::Attack();
    skill->SetPosition(SkillTargetPosition);
    return skill;
}

}  // namespace game
