// A character's melee swing. Its owner begins one; the clip's events then sound it, land it and end it.
#pragma once

#include "game/prelude.h"

namespace game {

class CharacterBase;
class SoundHolder;

class AttackSystemBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual AttackSystemBase* Init(CharacterBase* character);
    virtual void SwordSound();
    // False when no swing may start now.
    virtual bool BeginAttack(CharacterBase* target) = 0;
    virtual void ApplyDamage() = 0;
    virtual void EndAttack();
    virtual float CalculateDamage();

    bool IsAttackDistance(Vec3 target) const { return DistanceSquared(Position(), target) <= attackRange; }
    // No swing runs, and the cooldown after the last one is over.
    bool IsReady() const { return !isAttack && Time::Now() > lastAttackTime + cooldown; }

    // Squared.
    float attackRange = 0;
    Handle<SoundHolder> soundHolder;
    Handle<CharacterBase> characterBase;
    // When the last swing ended.
    float lastAttackTime = 0;
    float cooldown = 0.05f;
    bool isAttack = false;

protected:
    // Hits everyone now in the character's reach, last first, spread over frames so that a crowd costs no hitch.
    void HitAllInReach();
};

}  // namespace game
