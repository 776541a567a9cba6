// The burning trail behind a boss. It is authored inside the boss's template and leaves it on its first frame; every
// few steps of the boss it lays a piece, and all pieces strike together. It burns on for a while after the boss.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

class Boss;

class FireElementalTrail : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void LateStep() override;

    // Lays a piece where the boss stands.
    virtual void AddEffectRange();
    virtual float CalculateDamage() const;

    std::vector<Handle<EffectRange>> effectRangeList;
    Asset<SkillScriptable> skillScriptable;
    Template<EffectRange> effectRangePrefab;
    // The effect at the boss's feet.
    Handle<Object> fireTrail;
    // Seconds that a piece lasts.
    float effectDuration = 10;

private:
    void EndTrail();

    Handle<Boss> origin_;
    float damage_ = 0;
    bool isOriginAlive_ = true;
    Vec3 lastPosition_;
    float moveDistance_ = 0;
    float nextDamageTime_ = -1;
};

}  // namespace game
