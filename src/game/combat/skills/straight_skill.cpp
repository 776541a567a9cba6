/*
 * Runs a projectile's flight as a sequence that moves, turns and then checks for a meeting, once a
 * frame.
 */
#include "game/combat/skills/straight_skill.h"

namespace game {

Sequence StraightSkill::FlyStraight(Flight flight) {
    co_await flight.start;
    for (float clock = 0; clock < flight.seconds && !IsSpent();) {
        const float step = flight.speed * Time::Delta();
        // Without a destination the goal lies one unit ahead, so a step of 3 moves only 1.
        SetPosition(MoveTowards(Position(), flight.destination.value_or(Position() + dir), step));
        if (flight.isFacingAhead) GetObject().LookAt(Position() + dir);
        if (Meets(step)) co_return;
        clock += Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace game
