// Bosses that leap at where their target stood when the cast began, and strike that spot.
#pragma once

#include "game/combat/enemies/boss/skills/boss_skill_system.h"

namespace game {

class LeapSkillSystem : public BossSkillSystem {
public:
    SkillBase* Attack() override;

    Vec3 SkillTargetPosition;

protected:
    // The three times follow one another, and the telegraph fills over all of them.
    struct Leap {
        float crouchSeconds;
        // 0 for a boss that stays on the ground.
        float riseSeconds;
        float flightSeconds;
        // How far the blow falls short of the target, and how far before the blow the boss lands.
        float blowShortfall;
        float landingShortfall;
        bool isTelegraphTimed;
    };

    explicit LeapSkillSystem(Leap leap) : leap_(leap) {}
    void Telegraph() override;

private:
    Leap leap_;
};

class FireGolemSkillSystem : public LeapSkillSystem {
public:
    FireGolemSkillSystem()
        : LeapSkillSystem({.crouchSeconds = 0.6f, .riseSeconds = 0.1f, .flightSeconds = 0.4f, .landingShortfall = 5}) {}
};

class GolemSkillSystem : public LeapSkillSystem {
public:
    GolemSkillSystem()
        : LeapSkillSystem(
              {.crouchSeconds = 0.6f, .flightSeconds = 0.7f, .landingShortfall = 6, .isTelegraphTimed = true}) {}
};

class YetiSkillSystem : public LeapSkillSystem {
public:
    YetiSkillSystem()
        : LeapSkillSystem({.crouchSeconds = 0.7f,
                           .riseSeconds = 0.13f,
                           .flightSeconds = 0.42f,
                           .blowShortfall = 0.5f,
                           .landingShortfall = 7,
                           .isTelegraphTimed = true}) {}
};

}  // namespace game
