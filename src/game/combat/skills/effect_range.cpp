/*
 * Keeps track of whose colliders are inside a trigger. A contact is offered to the lists in order
 * until one recognises it, and each list finds the character behind the collider with its own
 * `find_`. Queries drop stale entries before they read, so even counting changes the lists.
 */
#include "game/combat/skills/effect_range.h"

#include "engine/physics/collider.h"
#include "game/combat/characters/health_system_base.h"

namespace game {

REGISTER_COMPONENT(EffectRange);

bool RangeList::EnterRange(Collider& collider) {
    CharacterBase* character = find_(collider.GetObject());
    if (!character || !character->IsAlive()) return false;
    // One that was hidden and shown again enters without having left.
    ExitRange(collider);
    entries_.push_back({&collider, character});
    return true;
}

bool RangeList::ExitRange(Collider& collider) {
    // Matches the collider, not the character, so one with two colliders stays listed when only
    // one of them leaves.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.collider == &collider; });
    // Tells whether the kind fits, not whether anything was erased, so the search stops here even
    // for a character that was already dropped.
    return find_(collider.GetObject()) != nullptr;
}

void RangeList::AppendTo(std::vector<Handle<CharacterBase>>& characters) {
    for (const Entry& entry : Present()) characters.push_back(entry.character);
}

int RangeList::GetCount() {
    return int(Present().size());
}

int RangeList::GetAttackableCount() {
    return int(
        std::ranges::count_if(Present(), [](const Entry& e) { return !e.character->healthSystemBase->isImmune; }));
}

const std::vector<RangeList::Entry>& RangeList::Present() {
    RemoveTarget();
    return entries_;
}

void RangeList::RemoveTarget() {
    std::erase_if(entries_, [](const Entry& entry) {
        // Both handles are checked before they are followed, since either object may be gone by
        // now.
        return !entry.collider || !entry.collider->IsLive() || !entry.character || !entry.character->IsAlive();
    });
}

void EffectRange::ContactBegan(Collider& other) {
    for (RangeList& list : rangeLists_) {
        if (list.EnterRange(other)) return;
    }
}

void EffectRange::ContactEnded(Collider& other) {
    for (RangeList& list : rangeLists_) {
        if (list.ExitRange(other)) return;
    }
}

void EffectRange::DisableStep() {
    // Only the entries go. The lists stay, so the kinds need not be added again.
    for (RangeList& list : rangeLists_) list.Clear();
}

std::vector<Handle<CharacterBase>> EffectRange::GetList() {
    std::vector<Handle<CharacterBase>> characters;
    // A character with two colliders comes up twice, so a caller that wants each one once has to
    // filter.
    for (RangeList& list : rangeLists_) list.AppendTo(characters);
    return characters;
}

int EffectRange::GetCount() {
    int count = 0;
    for (RangeList& list : rangeLists_) count += list.GetCount();
    return count;
}

int EffectRange::GetAttackableCount() {
    int count = 0;
    for (RangeList& list : rangeLists_) count += list.GetAttackableCount();
    return count;
}

}  // namespace game
