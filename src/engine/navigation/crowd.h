// The live agents, and how they make room for one another. Only the navigation code itself uses it.
#pragma once

#include "engine/navigation/nav_agent.h"

namespace engine {

class Crowd {
public:
    static Crowd& Get();

    void Add(NavAgent& agent) { agents_.emplace_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents_, &agent); }
    void Update(float delta);
    // Where a direct move from `from` to `target` ends when it may not go deeper into a larger, immovable agent.
    Vec3 AroundImmovables(const NavAgent& mover, Vec3 from, Vec3 target) const;

private:
    // An agent on the mesh, during one update.
    struct Walker {
        NavAgent* agent;
        Vec3 target;
        Vec3 push;
        // An immovable agent that it presses on, if any.
        const NavAgent* blocker = nullptr;
    };

    void Separate();
    static void StopPressing(Walker& walker, float delta);
    static bool IsBeyond(const NavAgent& agent, const NavAgent& other);

    std::vector<Handle<NavAgent>> agents_;
    std::vector<Walker> walkers_;
};

}  // namespace engine
