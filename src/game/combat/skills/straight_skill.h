// Projectiles that fly in a straight line at a steady speed, along a direction or to a point where they stop. In each
// frame one moves and then looks along the step that it took; its flight ends on what it meets, once it has done its
// work, or when its time is up. What follows the end is the caller's: `FlyStraight` is awaited by the skill's sequence.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

class StraightSkill : public SkillBase {
public:
    // The unit direction of a flight along one.
    Vec3 dir;

protected:
    struct Flight {
        // What the first move waits for.
        Wait start;
        // Units a second; along a direction no more than one unit a frame.
        float speed = 0;
        float seconds = 0;
        // Where a flight to a point stops. Without one it goes along `dir`, which may still be set after the start.
        std::optional<Vec3> destination;
        // Turns along `dir` after every move.
        bool isFacingAhead = false;
    };

    Sequence FlyStraight(Flight flight);
    // Looks along the step just taken, `length` units of it; true ends the flight there.
    virtual bool Meets(float length) { return false; }
    // Asked before every step: a projectile that has done its work flies no further.
    virtual bool IsSpent() const { return false; }
};

}  // namespace game
