// A collider is a volume that moves, turns and scales with its object. Nothing bounces off one: solid colliders are
// what rays hit, and triggers report contacts.
//
// A trigger is in contact with every live collider of another object that it overlaps and whose `layer` it `sees`, be
// that solid or a trigger. The components on both objects hear it: ContactBegan in the first physics step of the
// overlap, ContactStays in every later one, and ContactEnded. A collider that is hidden, disabled or removed sends no
// ContactEnded, so whoever keeps a list drops the entries that are no longer live; shown again, it begins anew.
#pragma once

#include "engine/physics/layers.h"
#include "engine/physics/shape.h"

namespace engine {

class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;

    bool HasTag(std::string_view tag) const { return GetObject().HasTag(tag); }
    // Drops its contacts without an ending; whatever it still touches begins anew in the next step.
    void RestartContacts();
    virtual Shape WorldShape() const = 0;

    bool isTrigger = false;
    // The first layer, unless content says otherwise.
    Layers layer{1};
    Layers sees = Layers::All();

protected:
    // Its shape changed while it was live.
    void Reshaped();

    // In the object's space.
    Vec3 center_;

private:
    friend class ColliderGrid;
    friend class ContactWorld;

    // New each time it becomes live; contacts are reported in this order.
    uint64_t serial_ = 0;
    // Its latest place in the lookup of where colliders lie.
    uint32_t gridSlot_ = UINT32_MAX;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

private:
    Vec3 size_ = Vec3::One();
};

// Grows with the object's largest scale.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

// Stands along the object's y axis.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
    // From tip to tip.
    float height_ = 2;
};

}  // namespace engine
