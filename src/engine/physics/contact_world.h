// The live colliders and the contacts between them. Only the physics code itself uses it.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class ContactWorld {
public:
    static ContactWorld& Get();

    void Add(Collider& collider);
    // Oldest first. Calls nothing that may add or remove a collider.
    template <class Visit>
    void ForEachCollider(Layers layers, Visit visit) const {
        for (const Member& member : members_) {
            if (member.IsCurrent() && member.collider->layer.Meets(layers)) visit(*member.collider);
        }
    }
    void Update();

private:
    // One spell of a collider's being live.
    struct Member {
        bool IsCurrent() const { return collider && collider->IsLive() && collider->serial_ == serial; }

        Handle<Collider> collider;
        uint64_t serial;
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
    uint64_t lastSerial_ = 0;
    std::vector<Contact> contacts_, previousContacts_;
    // Kept between steps for their memory alone.
    std::vector<Body> bodies_;
    std::array<std::vector<size_t>, Layers::kMaxCount> bodiesByLayer_;
};

}  // namespace engine
