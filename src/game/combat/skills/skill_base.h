// A cast skill lives for a few seconds as an object of its own, copied from its catalogue entry's template. The caster
// calls `Init` and then `StartSkill`; each kind of skill supplies the sequence that places, moves and ends it.
#pragma once

#include "game/combat/skills/skill_scriptable.h"
#include "game/prelude.h"

namespace game {

class CharacterBase;
class EffectRange;
class SoundHolder;

using CharacterList = std::vector<Handle<CharacterBase>>;

inline bool IsListed(const CharacterList& list, const CharacterBase* character) {
    return std::find(list.begin(), list.end(), character) != list.end();
}

// One blow of a skill, as a value that can outlive the skill.
struct Strike {
    // Hits a character that still exists and lives, and says whether it did.
    bool Hit(CharacterBase* victim) const;
    // Hits from the last to the first, all in this frame.
    void HitAll(const CharacterList& victims) const;
    // Hits from the last to the first, resting a frame after every third place so that a crowd is no hitch.
    static Sequence HitInTurn(Strike strike, CharacterList victims, bool isFelt = false);

    Handle<CharacterBase> origin;
    // Knockback pushes away from here.
    Vec3 position;
    float damage = 0;
    SkillScriptable* skill = nullptr;
};

// Plays the sound of a slot that may be empty.
void PlayIfSet(SoundHolder* sound);
// The character that a collider belongs to, when that is the player or a helper.
CharacterBase* PlayerOrHelperOf(const Collider& collider);

class SkillBase : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    virtual void Init(CharacterBase* origin, SkillScriptable* skillScriptable, float damage, CharacterBase* target);
    // Strikes everybody in the skill's reach.
    virtual void BeginHit();
    virtual void StartSkill(Vec3 targetPos);
    // Removes the skill's object.
    virtual void EndSkill();
    virtual Sequence AttackCoroutine() = 0;
    // Whom of `targetGroup` the caster should aim at, if anybody.
    virtual CharacterBase* CalculateTarget() { return nullptr; }

    void RemoveCharacter() { target = nullptr; }
    void SetTargetGroup(CharacterList group) { targetGroup = std::move(group); }

    Handle<EffectRange> effectRange;
    SkillScriptable* skillScriptable = nullptr;
    Handle<CharacterBase> origin;
    // Empty from its death on.
    Handle<CharacterBase> target;
    float damage = 0;
    // Strikes are felt as a haptic pulse.
    bool isPlayer = false;
    CharacterList targetGroup;
    // A child effect that stays behind when the skill ends, to play itself out.
    Handle<Object> afterEffect;

protected:
    Strike StrikeFromHere() const { return {origin, Position(), damage, skillScriptable}; }
    bool IsCastByPlayer() const;
    // The member of `targetGroup` that is nearest to the skill; of equals, the first.
    CharacterBase* NearestOfGroup() const;
    // Scales a pet's skill from 1 up to `largest` with the pet's attack power.
    void GrowWithPet(float largest);
    // Where the target stands or, without one, a point some way ahead.
    Vec3 AimPoint() const;

    // Waits `delay`, strikes as the catalogue entry says until its duration is over, lingers `destroyDelay` and ends.
    // The loop sound accompanies periodic strikes.
    Sequence TimedCycle(float delay, float destroyDelay, Handle<SoundHolder> loopSound);
    // Runs in each frame of the timed cycle, before the strike.
    virtual void Advance() {}
    // The skill has done its work: its looping effects end.
    virtual void BeginLingering();
    // Strikes when the entry's interval has passed since the last such strike.
    void BeginHitWhenDue();

    double lastStrikeTime_ = 0;
};

}  // namespace game
