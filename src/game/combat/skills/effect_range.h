// The reach of a character or of a skill object: a trigger volume that keeps a list of who is inside, one list for each
// kind of target that it was told to track. Contacts before `AddEnemyType` are not recorded.
#pragma once

#include "game/combat/characters/character_base.h"

namespace game {

// The living characters of one kind that are in a reach. One with several colliders is listed once for each.
class RangeList {
public:
    using FindCharacter = CharacterBase* (*)(Object&);

    explicit RangeList(FindCharacter find) : find_(find) {}

    // True when the collider belongs to a character of this list's kind (for entering, a living one).
    bool EnterRange(Collider& collider);
    bool ExitRange(Collider& collider);
    void Clear() { entries_.clear(); }

    void AppendTo(std::vector<Handle<CharacterBase>>& characters);
    int GetCount();
    int GetAttackableCount();

private:
    struct Entry {
        Handle<Collider> collider;
        Handle<CharacterBase> character;
    };

    // Neither a death nor a hidden collider ends a contact, so every reader drops those first.
    const std::vector<Entry>& Present();
    // Drops the dead, and those whose collider is hidden or gone.
    void RemoveTarget();

    FindCharacter find_;
    std::vector<Entry> entries_;
};

class EffectRange : public Component {
public:
    void ContactBegan(Collider& other) override;
    void ContactEnded(Collider& other) override;
    void DisableStep() override;

    // A character that is of several tracked kinds goes to the list that was added first.
    template <class Kind>
    void AddEnemyType() {
        rangeLists_.emplace_back([](Object& object) -> CharacterBase* { return object.GetComponent<Kind>(); });
    }

    // A snapshot, list by list.
    std::vector<Handle<CharacterBase>> GetList();
    int GetCount();
    // Those who are not immune.
    int GetAttackableCount();

private:
    std::vector<RangeList> rangeLists_;
};

}  // namespace game
