/*
 * Turns a collider's own fields and its object's world pose into a world-space Shape, worked out
 * anew on each call. Becoming live enters the collider in ContactWorld, and a changed size is
 * passed on through Reshaped. Nothing here takes a collider out again: ContactWorld recognises an
 * ended membership by `IsLive` and the serial.
 */
#include "engine/physics/collider.h"

#include <bit>

#include "engine/physics/contact_world.h"

namespace engine {
namespace {

Vec3 Magnitudes(Vec3 scale) {
    return {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::Describe(Fields& fields) {
    BIND_FIELDS(fields, isTrigger, center_, layer, sees);
    if (std::popcount(layer.bits) > 1) fields.Fail("a collider lies in one layer");
}

void Collider::EnableStep() {
    ContactWorld::Get().Add(*this);
}

void Collider::RestartContacts() {
    // Adding it again gives it a new serial, so the old membership stops being current and its
    // contacts go unreported.
    if (IsLive()) ContactWorld::Get().Add(*this);
}

void Collider::Reshaped() {
    if (IsLive()) ContactWorld::Get().Reshape(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    BIND_FIELDS(fields, size_);
}

Shape BoxCollider::WorldShape() const {
    const Pose& pose = GetObject().WorldPose();
    return {pose.TransformPoint(center_), pose.rotation, Magnitudes(size_ * pose.scale) / 2};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    BIND_FIELDS(fields, radius_);
}

Shape SphereCollider::WorldShape() const {
    const Pose& pose = GetObject().WorldPose();
    const Vec3 scale = Magnitudes(pose.scale);
    return {.center = pose.TransformPoint(center_), .radius = radius_ * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshaped();
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    BIND_FIELDS(fields, radius_, height_);
}

Shape CapsuleCollider::WorldShape() const {
    const Pose& pose = GetObject().WorldPose();
    const Vec3 scale = Magnitudes(pose.scale);
    const float worldRadius = radius_ * std::max(scale.x, scale.z);
    // The radius comes off each end: height 2 and radius 0.5 at scale 1 leave 0.5. Scaled by 4 in
    // x alone, the radius is 2 and the result is held at 0, a plain sphere.
    const float halfLength = std::max(height_ * scale.y / 2 - worldRadius, 0.f);
    return {pose.TransformPoint(center_), pose.rotation, {0, halfLength, 0}, worldRadius};
}

}  // namespace engine
