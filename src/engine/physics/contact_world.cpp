/*
 * Keeps a list of live spells of colliders and compares the contacts of this step with those of
 * the last. Add gives a collider a fresh serial and files it in the grid. Update swaps the two
 * contact lists, lets FindContacts fill the current one, and reports endings before beginnings and
 * stays. Serials tie it together: they order members and contacts, and show when a membership is
 * out of date.
 */
#include "engine/physics/contact_world.h"

#include <bit>

#include "engine/scene/runtime.h"

namespace engine {

ContactWorld& ContactWorld::Get() {
    static ContactWorld world;
    return world;
}

void ContactWorld::Add(Collider& collider) {
    // Counting starts at 1, so the 0 of a collider that was never added matches no member.
    collider.serial_ = ++lastSerial_;
    members_.push_back({&collider, collider.serial_, grid_.Add(collider, collider.serial_)});
}

void ContactWorld::Update() {
    std::swap(contacts_, previousContacts_);
    FindContacts();

    // Endings come first, so that whoever steps from one volume into the next is last told of the new one.
    for (const Contact& contact : previousContacts_) {
        // The search needs both lists sorted by their serials, which is how FindContacts leaves
        // them.
        if (!std::binary_search(contacts_.begin(), contacts_.end(), contact)) Report(contact, Phase::Ended);
    }
    for (const Contact& contact : contacts_) {
        const bool isKnown = std::binary_search(previousContacts_.begin(), previousContacts_.end(), contact);
        Report(contact, isKnown ? Phase::Stays : Phase::Began);
    }
}

void ContactWorld::FindContacts() {
    // Everything that stays is current, so the loop below may dereference each member's collider.
    // The order is kept too, which leaves members sorted by serial.
    std::erase_if(members_, [this](const Member& member) {
        if (member.IsCurrent()) return false;
        grid_.Remove(member.slot);
        return true;
    });
    // Keeps the list of moved objects short where nothing asks.
    grid_.Refresh();
    bodies_.clear();
    for (std::vector<size_t>& list : bodiesByLayer_) list.clear();
    for (const Member& member : members_) {
        const Collider& collider = *member.collider;
        const Shape shape = collider.WorldShape();
        // The size before the push is the index this body is about to get, the same as its
        // member's. A collider without a layer is in no list, so no trigger finds it.
        if (collider.layer.bits) bodiesByLayer_[std::countr_zero(collider.layer.bits)].push_back(bodies_.size());
        bodies_.push_back({shape, shape.Reach(), collider.layer, collider.isTrigger ? collider.sees : Layers{}});
    }

    contacts_.clear();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        const Body& trigger = bodies_[i];
        // Each turn clears the lowest set bit: 0b1010 visits layer 1, then layer 3.
        for (uint32_t seen = trigger.sees.bits; seen; seen &= seen - 1) {
            for (size_t j : bodiesByLayer_[std::countr_zero(seen)]) {
                const Body& other = bodies_[j];
                const Vec3 offset = other.shape.center - trigger.shape.center, reach = other.reach + trigger.reach;
                if (std::abs(offset.x) > reach.x || std::abs(offset.z) > reach.z) continue;
                // Two triggers that see each other would turn up twice, so only the pass of the
                // lower index keeps the pair: with 2 and 5, it is found at i = 2 and skipped at i
                // = 5.
                const bool isFoundByOther = j <= i && other.sees.Meets(trigger.layer);
                if (isFoundByOther || !trigger.shape.Touches(other.shape)) continue;
                if (&members_[i].collider->GetObject() == &members_[j].collider->GetObject()) continue;
                contacts_.push_back({members_[std::min(i, j)], members_[std::max(i, j)]});
            }
        }
    }
    std::sort(contacts_.begin(), contacts_.end());
}

void ContactWorld::Report(const Contact& contact, Phase phase) {
    // A listener told earlier in this step may have hidden or removed either collider.
    if (!contact.a.IsCurrent() || !contact.b.IsCurrent()) return;
    Tell(contact.a, contact.b, phase);
    Tell(contact.b, contact.a, phase);
}

void ContactWorld::Tell(const Member& listener, const Member& other, Phase phase) {
    // Telling the first side may have removed this one.
    if (!listener.collider) return;
    const auto& components = listener.collider->GetObject().Components();
    // A listener may add or remove components, or remove either object.
    for (size_t i = 0; listener.collider && other.collider && i < components.size(); ++i) {
        Component& component = *components[i];
        const ComponentType& type = component.Type();
        // `hearsContacts` covers beginnings and endings alike; stays have a flag of their own.
        if (!component.IsLive() || !(phase == Phase::Stays ? type.hearsContactStays : type.hearsContacts)) continue;
        RunGuarded(&component, [&] {
            switch (phase) {
                case Phase::Began: return component.ContactBegan(*other.collider);
                case Phase::Stays: return component.ContactStays(*other.collider);
                case Phase::Ended: return component.ContactEnded(*other.collider);
            }
        });
    }
}

}  // namespace engine
