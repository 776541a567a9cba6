// Projectiles that fly an arc from their caster to an aim point, and feel their way with rays instead of a reach.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

class FireSpiritGroundFire;
class MansionRoom;
class WebGround;

class LobbedSkill : public SkillBase {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override {}
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;

    Vec3 targetPos;
    // How soon the flight bends from its rise toward the aim point.
    Curve animationCurve;

protected:
    // Flies to `targetPos`, pulled toward `middle`.
    Sequence Fly(Vec3 middle, float seconds);
    // Takes one frame's step to a point of the arc; false when the flight is over.
    virtual bool FlyTo(Vec3 point) = 0;
    // The time ran out before anything was met.
    virtual void Land() = 0;

    Vec3 Halfway() const { return (Position() + targetPos) / 2; }
    // From 0 for a long throw to 1 for a short one, which goes higher.
    float Shortness() const;
    // What arrows add to their aim point, and to the middle of their flight.
    static Vec3 ArrowScatter();
    Vec3 ArrowLift() const;
    void FaceAndMoveTo(Vec3 point);

    // The caster's, which may be gone by the landing.
    Handle<MansionRoom> room_;
};

// The town archer's arrow. It is launched by `SetTarget`, and stays a while where it has missed.
class ArcherVillagerArrowSkill : public LobbedSkill {
public:
    void SetTarget(Vec3 pos);
    void EndSkill() override;
    Sequence AttackCoroutine() override;

protected:
    bool FlyTo(Vec3 point) override;
    void Land() override { EndSkill(); }
};

// Sets the ground on fire where it lands. It is launched by `Init`.
class FireSpiritFireBall : public LobbedSkill {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override;
    void StartSkill(Vec3 ignored) override {}
    void SetTarget(Vec3 pos);
    Sequence AttackCoroutine() override;

    Template<FireSpiritGroundFire> skill;

protected:
    bool FlyTo(Vec3 point) override;
    void Land() override { Ignite(Position()); }

private:
    void Ignite(Vec3 point);

    SequenceHandle flight_;
};

// Spreads a web where its target stood.
class WebSkill : public LobbedSkill {
public:
    void Describe(Fields& fields) override;
    Sequence AttackCoroutine() override;

    Template<WebGround> web;

protected:
    bool FlyTo(Vec3 point) override;
    void Land() override;

private:
    void Spread(Vec3 point);
};

}  // namespace game
