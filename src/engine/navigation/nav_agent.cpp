/*
 * Walks an object over the navigation mesh. IsOnMesh is the gate to the rest: it attaches the
 * agent afresh when the mesh's version or the object's position is not the one it knows. In each
 * update the crowd calls Steer to choose a velocity and then SlideTo, which moves ground_ along
 * the mesh and places the object above it. SetDestination, Attach and Steer share Plan, which
 * fills corners_ from the last corner to the next, so that a passed corner is popped off the back.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {
namespace {

// How far from the mesh an agent or a destination may lie.
constexpr Vec3 kNearReach{1, 4, 1};
constexpr Vec3 kFarReach{10, 20, 10};
// A path that bends is kept until its destination has moved this far, or for this many seconds.
constexpr float kReplanDistance = 2;
constexpr float kReplanSeconds = 0.5f;
// Closer than this to a corner that is not the last, the agent heads for the one after.
constexpr float kCornerRadius = 0.3f;
constexpr float kArrivalRadius = 0.02f;
// A chaser halts this much inside its stopping distance, so that a test of the same distance is sure to pass.
constexpr float kStoppingSlack = 0.05f;

// The small box goes first, so the wide one is searched only for a point with no mesh close by.
std::optional<NavPoint> FindGround(Vec3 point) {
    const std::optional<NavPoint> near = NavMesh::Get().Nearest(point, kNearReach);
    return near ? near : NavMesh::Get().Nearest(point, kFarReach);
}

}  // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::Describe(Fields& fields) {
    BIND_FIELDS(fields, speed, acceleration, angularSpeed, stoppingDistance, radius, isImmovable, baseOffset);
}

void NavAgent::EnableStep() {
    Crowd::Get().Add(*this);
}

void NavAgent::DisableStep() {
    Crowd::Get().Remove(*this);
    ResetPath();
    velocity_ = {};
    polygon_ = 0;
    // An empty value equals no position, so the next IsOnMesh while enabled attaches again.
    knownPosition_.reset();
}

bool NavAgent::IsOnMesh() {
    if (!IsEnabled() || !GetObject().IsShown()) return false;
    if (meshVersion_ != NavMesh::Get().Version() || knownPosition_ != Position()) Attach();
    return polygon_ != 0;
}

// Leaves the object where it is, for whoever is moving it; the next update sets it on the ground.
void NavAgent::Attach() {
    meshVersion_ = NavMesh::Get().Version();
    knownPosition_ = Position();
    const NavPoint found = FindGround(Position() - Vec3::Up() * baseOffset).value_or(NavPoint{});
    polygon_ = found.polygon;
    ground_ = found.position;
    corners_.clear();
    // The destination outlives a new mesh or an outside move; only the path to it is found anew.
    if (polygon_ && destination_) Plan();
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsOnMesh()) return false;
    destination_ = destination;
    // A complete path with one corner left is planned again at each call. A bent or partial one
    // stays: if the destination moves 1.5 units, the corners still lead to plannedFor_ until Steer
    // replans.
    const bool isPathStillGood = (corners_.size() > 1 || (HasPath() && status_ == PathStatus::Partial)) &&
                                 Distance(destination, plannedFor_) < kReplanDistance;
    if (!isPathStillGood) Plan();
    return true;
}

void NavAgent::Plan() {
    plannedFor_ = *destination_;
    planAge_ = 0;
    const NavMesh& mesh = NavMesh::Get();
    const NavPoint start{dtPolyRef(polygon_), ground_};
    // With nothing in between, the single corner is the destination as given, not a point looked
    // up on the mesh, and the path search is saved.
    if (mesh.IsInPlainSight(start, plannedFor_)) {
        corners_.assign(1, plannedFor_);
        status_ = PathStatus::Complete;
        return;
    }
    const std::optional<NavPoint> end = FindGround(plannedFor_);
    const NavPath path = end ? mesh.FindPath(start, *end) : NavPath{};
    corners_.assign(path.corners.rbegin(), path.corners.rend());
    status_ = path.status;
}

void NavAgent::ResetPath() {
    destination_.reset();
    corners_.clear();
    status_ = PathStatus::Complete;
}

float NavAgent::RemainingDistance() const {
    float length = 0;
    Vec3 from = ground_;
    // Goes from the next corner to the last. With corners 3 and then 5 units ahead on a line, it
    // adds 3 + 2. Heights do not count.
    for (auto corner = corners_.rbegin(); corner != corners_.rend(); from = *corner++) {
        length += (*corner - from).Flat().Length();
    }
    return length;
}

void NavAgent::SetVelocity(Vec3 velocity) {
    velocity_ = velocity.Flat();
    isVelocitySet_ = true;
}

void NavAgent::Steer(float delta) {
    planAge_ += delta;
    if (HasPath() && planAge_ > kReplanSeconds) Plan();
    while (corners_.size() > 1 && (corners_.back() - ground_).Flat().Length() < kCornerRadius) corners_.pop_back();

    const float remaining = RemainingDistance();
    // A partial path is not reset at its end, so the agent keeps its destination and goes on
    // replanning, in case a way opens.
    if (corners_.size() == 1 && remaining < kArrivalRadius && status_ == PathStatus::Complete) ResetPath();
    // A set velocity skips both the acceleration and the turning below, for this one update.
    if (std::exchange(isVelocitySet_, false)) return;

    Vec3 wanted;
    if (HasPath() && !isStopped) {
        // Stopping distance 2 and 3 units remaining leave 3 - 1.95 = 1.05 ahead. With acceleration
        // 80, 0.2 ahead allows a pace of sqrt(16) = 4. Very near the end ahead / delta is the
        // least of the three and prevents a step past it.
        const float ahead = std::max(remaining - std::max(stoppingDistance - kStoppingSlack, 0.f), 0.f);
        // No faster than lets it brake in time, at half of what it could.
        const float pace = std::min({speed, std::sqrt(acceleration * ahead), ahead / delta});
        wanted = (corners_.back() - ground_).Flat().Normalized() * pace;
    }
    velocity_ = MoveTowards(velocity_, wanted, acceleration * delta);
    if (angularSpeed > 0 && wanted != Vec3::Zero()) {
        SetRotation(RotateTowards(Rotation(), Quat::LookRotation(velocity_, Rotation()), angularSpeed * delta));
    }
}

void NavAgent::SlideTo(Vec3 target) {
    if (target != ground_) {
        const NavPoint end = NavMesh::Get().Slide({dtPolyRef(polygon_), ground_}, target);
        polygon_ = end.polygon;
        ground_ = end.position;
    }
    // Also without a move, so that an agent that has just attached is set on the ground.
    PlaceObject();
}

void NavAgent::PlaceObject() {
    const Vec3 position = ground_ + Vec3::Up() * baseOffset;
    if (position != Position()) SetPosition(position);
    // Reads the position back, since the object may round it. A difference would pass for an
    // outside move, and IsOnMesh would attach again.
    knownPosition_ = Position();
}

void NavAgent::Move(Vec3 offset) {
    if (IsOnMesh()) SlideTo(Crowd::Get().AroundImmovables(*this, ground_, ground_ + offset.Flat()));
}

void NavAgent::Warp(Vec3 position) {
    // Comes before IsOnMesh, which would otherwise plan a path to the old destination. Off the
    // mesh the object stays exactly at `position`.
    ResetPath();
    velocity_ = {};
    SetPosition(position);
    if (IsOnMesh()) PlaceObject();
}

}  // namespace engine
