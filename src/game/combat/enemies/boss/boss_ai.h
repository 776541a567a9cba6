// Steers a boss. While the player is elsewhere it walks home and watches him; in the fight it keeps a counted rhythm,
// which for most bosses is three swings and then a skill.
#pragma once

#include "game/combat/enemies/ai/enemy_ai.h"

namespace game {

class SoundHolder;

class BossAI : public EnemyAI {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void DestroyStep() override;

    // Its home.
    Vec3 startPos;
    float startStopingDistance = 0;
    bool isFixedRotationWhileNormalAttack = false;
    Handle<SoundHolder> fightLoopSound;
    // Swings, or whatever else this AI counts, since the last skill.
    int attackCount = 0;

protected:
    void AttackState() override;
    void BaseState() override;
    bool KeepsFacingTarget() const override { return false; }

    bool IsSkillDue(int afterCount) const;
    // These halt, turn and try; they say whether the attack began.
    bool TrySwing(CharacterBase& target);
    bool TrySkill(CharacterBase& target);
    void Approach(CharacterBase& target) const;
    // For a boss without swings: casts `usual` so many times, then `special` once.
    void CastInRhythm(CharacterBase& target, int usual, int times, int special);
};

// Three volleys from the little eyes, then a fireball from the great one.
class BeholderAI : public BossAI {
protected:
    void AttackState() override;
};

// Four fireballs, then a summoning.
class NecromencerAI : public BossAI {
protected:
    void AttackState() override;
};

// Counts every frame of chasing as a swing, so it charges at whoever keeps away.
class TideAI : public BossAI {
protected:
    void AttackState() override;
};

}  // namespace game
