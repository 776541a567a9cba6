// The town's guard. Once the first sale is done he shoots at random points far ahead, and kills any enemy that he hits.
#pragma once

#include "game/combat/enemies/special/archer_skill_system.h"
#include "game/world/town/villager.h"

namespace game {

class ArcherVillagerSkillSystem : public BowSkillSystem {
public:
    ArcherVillagerSkillSystem() : BowSkillSystem(1.2f) {}

    bool BeginAttack(CharacterBase* newTarget) override;
    SkillBase* Attack() override;
    float CalculateDamage() override { return 1000000; }
    void SetTargetPos(Vec3 position) { targetPos = position; }
};

class ArcherVillager : public Townsperson {
public:
    void CreationStep() override;
    void FrameStep() override;

    Vec3 GetRandomArrowTarget() const;

private:
    const VillagerNarrative& Lines() const override;
    void HandleClipEvent(std::string_view name);

    Handle<ArcherVillagerSkillSystem> skillSystem_;
    // He faces the point of his next shot while he waits.
    Vec3 targetPos_;
    float fireDelay_ = 0;
    float lastShot_ = 0;
};

}  // namespace game
