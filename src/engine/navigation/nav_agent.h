// An agent keeps its object on the navigation mesh, walks it to a destination and makes room for other agents. It
// attaches as soon as there is a mesh near it. When something else moves the object (a tween, SetPosition), the agent
// follows. Disabled, it leaves the object alone and forgets its destination.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/content/fields.h"

namespace engine {

// A partial path leads as near to the destination as one can walk.
enum class PathStatus { Complete, Partial, Invalid };

class NavAgent : public Component {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;
    void DisableStep() override;

    bool IsOnMesh();

    // Cheap enough to call every frame. False, and nothing changes, when the agent is off the mesh.
    bool SetDestination(Vec3 destination);
    // The agent's own position when it has none.
    Vec3 Destination() const { return destination_.value_or(Position()); }
    void ResetPath();
    bool HasPath() const { return !corners_.empty(); }
    // Paths are found inside SetDestination, so none is ever pending.
    PathStatus GetPathStatus() const { return status_; }
    // Along the path; 0 without one.
    float RemainingDistance() const;

    // Units a second. A velocity that is set holds for this frame, whatever the path and `isStopped` say.
    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);

    // Moves at once, sliding along edges, obstacles and larger immovable agents. Does nothing off the mesh.
    void Move(Vec3 offset);
    // Jumps to a place and forgets the destination. Also works before the bake, and while disabled.
    void Warp(Vec3 position);

    float speed = 8;
    float acceleration = 80;
    // Degrees a second at which the object turns the way it walks; 0 leaves turning to others.
    float angularSpeed = 0;
    float stoppingDistance = 0;
    // Halts, but keeps the destination.
    bool isStopped = false;
    // The room it takes in a crowd, whatever the object's scale; 0 walks through others.
    float radius = 1;
    // Others make way for it and never push it: for the hero, and for giants.
    bool isImmovable = false;
    // The object's height above the ground.
    float baseOffset = 0;

private:
    friend class Crowd;

    void Attach();
    void Plan();
    void Steer(float delta);
    void SlideTo(Vec3 target);
    void PlaceObject();

    // The polygon under it and its place there; 0 while off the mesh.
    uint64_t polygon_ = 0;
    Vec3 ground_;
    // The object's position and the mesh's version when the agent last looked.
    std::optional<Vec3> knownPosition_;
    uint32_t meshVersion_ = 0;

    std::optional<Vec3> destination_;
    // The rest of the path, the next corner last.
    std::vector<Vec3> corners_;
    PathStatus status_ = PathStatus::Complete;
    Vec3 plannedFor_;
    float planAge_ = 0;

    Vec3 velocity_;
    bool isVelocitySet_ = false;
};

// For the frame function: moves every live agent.
void UpdateNavAgents();

}  // namespace engine
