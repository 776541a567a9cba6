// Every fighter is one object with a character component and one component for each concern: animation, attack,
// health, and for most of them movement and skills. The character binds them together and announces its death. It
// lives until that death; a revived player is a new object.
#pragma once

#include "game/combat/characters/death_data.h"

namespace game {

class AnimationSystemBase;
class AttackSystemBase;
class EffectRange;
class HealthSystemBase;
class MansionRoom;

struct CharacterStats {
    // Of one swing, and the base of skill damage.
    float damage = 0;
    // The maximum; the health system has the current value.
    float health = 0;
};

struct CharacterEffect {
    // Multiplies walking and attack speed.
    float slow = 1;
};

class CharacterBase : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    // The player, his helper or his pet: their skills hurt enemies, and their kills count as his.
    virtual bool IsOnPlayerSide() const { return false; }
    virtual bool IsBoss() const { return false; }
    // False also for a character without a health system.
    bool IsAlive() const;

    // Raised once; the object is removed at the end of that frame.
    Event<const DeathData&> OnDeathEvent;

    Handle<MansionRoom> currentMansionRoom;
    // The room trigger that set `currentMansionRoom`.
    Handle<Object> currentMansionRoomObject;
    CharacterStats characterStats;
    CharacterEffect characterEffect;
    Handle<HealthSystemBase> healthSystemBase;
    Handle<AttackSystemBase> attackSystemBase;
    Handle<AnimationSystemBase> animationSystemBase;
    Handle<EffectRange> effectRange;
    bool isOnCam = false;
    int level = 0;
    // Where the health bar, damage numbers and the interaction ring are drawn.
    Handle<Object> posUI;
    // Where death and slow effects are placed.
    Handle<Object> posParticle;

protected:
    // Binds the animation, attack and health systems of this object.
    void BindSystems();
    // Makes the fighting room of a trigger that the character stands in its current room.
    void TrackRoom(Collider& other);
};

// A target without systems, for a boss's intro to aim at.
class EmptyCharacter : public CharacterBase {
public:
    void CreationStep() override {}
};

}  // namespace game
