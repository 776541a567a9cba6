// Bosses whose telegraph is a child of their own, which they put down where they stand when the cast begins and pick up
// again afterwards.
#pragma once

#include "game/combat/enemies/boss/skills/boss_skill_system.h"

namespace game {

class LaneSkillSystem : public BossSkillSystem {
public:
    void DestroyStep() override;
    SkillBase* Attack() override;
    void EndAttack() override;

protected:
    // Whether the telegraph goes at the blow or stays until the cast ends.
    enum class Until { Blow, End };

    void PutDown(Indicator* indicator, float seconds, Until until);

private:
    void PutBack();

    // The telegraph that lies on the ground now, and its place under the boss.
    Handle<Indicator> lane_;
    Pose localPose_;
    Until until_ = Until::Blow;
};

class ArcaneSkillSystem : public LaneSkillSystem {
public:
    void Describe(Fields& fields) override;
    SkillBase* Attack() override;

    Handle<Indicator> circleIndicator;

protected:
    void Telegraph() override;
};

class FireElementalSkillSystem : public LaneSkillSystem {
public:
    void Describe(Fields& fields) override;

    Handle<SoundHolder> doubleSwordSoundHolder;

protected:
    void Telegraph() override;
};

class GiantCrabSkillSystem : public LaneSkillSystem {
protected:
    void Telegraph() override {
        if (currentSkillIndex == 0) PutDown(SkillIndicator, 1.25f, Until::Blow);
    }
};

class GriffinSkillSystem : public LaneSkillSystem {
protected:
    void Telegraph() override { PutDown(SkillIndicator, 1, Until::End); }
};

class ScarecrowSkillSystem : public LaneSkillSystem {
public:
    void Describe(Fields& fields) override;

    Handle<Indicator> squareIndicator;

protected:
    void Telegraph() override;
};

class SerpentBossSkillSystem : public LaneSkillSystem {
protected:
    void Telegraph() override { PutDown(SkillIndicator, 0.9f, Until::End); }
};

}  // namespace game
