#include "engine/navigation/crowd.h"

#include "engine/core/time.h"

namespace engine {
namespace {

// The share of an overlap that is undone in one frame. Any more, and a packed crowd trembles.
constexpr float kStiffness = 0.45f;
// Units a second.
constexpr float kMaxPushSpeed = 24;

// The smaller one gives way more. An immovable agent yields only to another that it is walking into.
float GivesWay(const NavAgent& agent, const NavAgent& other) {
    const bool yields = !agent.isImmovable || (other.isImmovable && agent.Velocity() != Vec3::Zero());
    return yields ? other.radius * other.radius : 0;
}

}  // namespace

Crowd& Crowd::Get() {
    static Crowd crowd;
    return crowd;
}

void Crowd::Update(float delta) {
    walkers_.clear();
    for (NavAgent* agent : agents_) {
        if (!agent->IsOnMesh()) continue;
        agent->Steer(delta);
        walkers_.push_back({agent, agent->ground_ + agent->velocity_ * delta});
    }
    Separate();
    for (Walker& walker : walkers_) StopPressing(walker, delta);
    for (const Walker& walker : walkers_) {
        walker.agent->SlideTo(walker.target + walker.push.ClampedTo(kMaxPushSpeed * delta));
    }
}

// Sweeps along x: each agent meets only those that begin before it ends.
void Crowd::Separate() {
    const auto left = [](const Walker& walker) { return walker.target.x - walker.agent->radius; };
    std::sort(walkers_.begin(), walkers_.end(), [&](auto& a, auto& b) { return left(a) < left(b); });

    for (auto a = walkers_.begin(); a != walkers_.end(); ++a) {
        if (a->agent->radius <= 0) continue;
        const float right = a->target.x + a->agent->radius;
        for (auto b = a + 1; b != walkers_.end() && left(*b) < right; ++b) {
            const Vec3 offset = (b->target - a->target).Flat();
            const float room = a->agent->radius + b->agent->radius;
            if (offset.LengthSquared() >= room * room || b->agent->radius <= 0) continue;

            // Two on the same spot part in a direction of their own, or a heap would unfold into a line.
            const float distance = offset.Length(), turn = float(b - walkers_.begin());
            const Vec3 away = distance > 1e-4f ? offset / distance : Vec3{std::cos(turn), 0, std::sin(turn)};
            const float weightA = GivesWay(*a->agent, *b->agent), weightB = GivesWay(*b->agent, *a->agent);
            if (weightA + weightB == 0) continue;
            const Vec3 push = away * ((room - distance) * kStiffness / (weightA + weightB));
            a->push -= push * weightA;
            b->push += push * weightB;
            if (weightA == 0) b->blocker = a->agent;
            if (weightB == 0) a->blocker = b->agent;
        }
    }
}

// Whether the agent's destination lies past the far side of the other.
bool Crowd::IsBeyond(const NavAgent& agent, const NavAgent& other) {
    const float toOther = (other.ground_ - agent.ground_).Flat().Length();
    return (agent.Destination() - agent.ground_).Flat().Length() > toOther + other.radius;
}

// Whoever is pushed back stops walking on into those who push him, and keeps only the part of his walk that slides past
// them. Otherwise the back of a crowd presses on every frame, and it stands packed a sixth into one another. One who
// walks more into an immovable agent than past it, bound for a place beyond, turns his whole walk to the side he leans
// to instead: that one never gives way, and the slide alone would leave him standing at its back.
void Crowd::StopPressing(Walker& walker, float delta) {
    NavAgent& agent = *walker.agent;
    const Vec3 back = walker.push.Flat().Normalized();
    const float pressing = Dot(agent.velocity_, back);
    if (pressing >= 0) return;
    const Vec3 walk = agent.velocity_;
    const Vec3 side{-back.z, 0, back.x};
    const float sliding = Dot(walk, side);
    const bool isHeadOn = std::abs(sliding) < -pressing;
    const bool goesRound = walker.blocker && isHeadOn && IsBeyond(agent, *walker.blocker);
    agent.velocity_ = goesRound ? side * (sliding < 0 ? -walk.Length() : walk.Length()) : walk - back * pressing;
    walker.target += (agent.velocity_ - walk) * delta;
}

Vec3 Crowd::AroundImmovables(const NavAgent& mover, Vec3 from, Vec3 target) const {
    if (mover.radius <= 0) return target;
    for (const NavAgent* other : agents_) {
        if (other == &mover || !other->isImmovable || !other->polygon_ || other->radius < mover.radius) continue;
        const float room = std::min(mover.radius + other->radius, (from - other->ground_).Flat().Length());
        const Vec3 offset = (target - other->ground_).Flat();
        if (offset.Length() < room) target = (other->ground_ + offset.Normalized() * room).WithY(target.y);
    }
    return target;
}

void UpdateNavAgents() {
    Crowd::Get().Update(Time::Delta());
}

}  // namespace engine
