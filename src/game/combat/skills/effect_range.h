// The reach of a character or of a skill object: a trigger volume that keeps a list of who is inside, one list for each
// kind of target that it was told to track. Contacts before `AddEnemyType` are not recorded.
#pragma once

#include "game/combat/characters/character_base.h"

namespace game {

// The living characters of one kind that are in a reach. One with several colliders is listed once for each.
class RangeList : public Entity {
public:
    using FindCharacter = CharacterBase* (*)(Object&);

    explicit RangeList(FindCharacter find) : find_(find) {}

    // True when the collider belongs to a character of this list's kind (for entering, a living one).
    bool EnterRange(Collider& collider);
    bool ExitRange(Collider& collider);
    void RemoveTarget(const CharacterBase* character);

    const std::vector<Handle<CharacterBase>>& GetList();
    int GetCount() { return int(GetList().size()); }
    int GetAttackableCount();

private:
    FindCharacter find_;
    std::vector<Handle<CharacterBase>> charactersInRange_;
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
    std::deque<RangeList> rangeLists_;
};

}  // namespace game
