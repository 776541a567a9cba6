/*
 * Gives each entity a slot and the generation number current in it. Ending a lifetime raises that
 * number, so older handles stop matching even after the slot is reused.
 */
#include "engine/scene/handle.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> unused;
};

Slots& AllSlots() {
    // Never destroyed: static entities and handles may outlive any static table.
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Lifetime Lifetime::Begin() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
        // Growth may move the table, so the pointer that IsAlive reads is taken anew.
        generations_ = slots.generations.data();
    }
    Lifetime lifetime;
    lifetime.slot_ = slots.unused.back();
    lifetime.generation_ = generations_[lifetime.slot_];
    slots.unused.pop_back();
    return lifetime;
}

void Lifetime::End() {
    // Expire may run before the destructor repeats it; the slot must be freed only once.
    if (!IsAlive()) return;
    ++generations_[slot_];
    AllSlots().unused.push_back(slot_);
}

void detail::ThrowEmptyReference(const char* what) {
    throw std::logic_error(std::string("an empty reference was used in ") + what);
}

}  // namespace engine
