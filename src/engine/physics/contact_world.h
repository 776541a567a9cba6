// The live colliders and the contacts between them. Only the physics code itself uses it.
#pragma once

#include "engine/physics/collider_grid.h"

namespace engine {

class ContactWorld {
public:
    static ContactWorld& Get();

    void Add(Collider& collider);
    void Reshape(Collider& collider) { grid_.Reshape(collider.gridSlot_); }
    // Each live collider in `layers` that may meet the stretch from `from` to `to`, with its serial: later ones became
    // live later. In no particular order. Calls nothing that may add or remove a collider.
    template <class Visit>
    void ForEachAlong(Vec3 from, Vec3 to, Layers layers, Visit visit) {
        grid_.Refresh();
        grid_.ForEachAlong(from, to, [&](Collider& collider, uint64_t serial) {
            if (collider.layer.Meets(layers)) visit(collider, serial);
        });
    }
    // The same for a box along the world's axes.
    template <class Visit>
    void ForEachWithin(Vec3 low, Vec3 high, Layers layers, Visit visit) {
        grid_.Refresh();
        grid_.ForEachWithin(low, high, [&](Collider& collider, uint64_t serial) {
            if (collider.layer.Meets(layers)) visit(collider, serial);
        });
    }
    void Update();

private:
    // One spell of a collider's being live.
    struct Member {
        bool IsCurrent() const { return collider && collider->IsLive() && collider->serial_ == serial; }

        Handle<Collider> collider;
        uint64_t serial;
        // In the grid.
        uint32_t slot;
    };

    // The older collider comes first.
    struct Contact {
        bool operator<(const Contact& other) const {
            return std::pair(a.serial, b.serial) < std::pair(other.a.serial, other.b.serial);
        }

        Member a, b;
    };

    // A member as it stands in this step.
    struct Body {
        Shape shape;
        Vec3 reach;
        Layers layer;
        // None for a solid collider.
        Layers sees;
    };

    enum class Phase { Began, Stays, Ended };

    void FindContacts();
    static void Report(const Contact& contact, Phase phase);
    static void Tell(const Member& listener, const Member& other, Phase phase);

    std::vector<Member> members_;
    ColliderGrid grid_;
    uint64_t lastSerial_ = 0;
    std::vector<Contact> contacts_, previousContacts_;
    // Kept between steps for their memory alone.
    std::vector<Body> bodies_;
    std::array<std::vector<size_t>, Layers::kMaxCount> bodiesByLayer_;
};

}  // namespace engine
