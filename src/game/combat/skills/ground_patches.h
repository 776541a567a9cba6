// Hazards that lie on the ground and hurt or hamper the player and his helper while they stand in them. Each is a
// trigger that grows to its authored size.
#pragma once

#include "game/combat/skills/skill_base.h"

namespace game {

class MansionRoom;

// Burns whoever enters at once and then at intervals, until its time is over or its room is cleared.
class FireSpiritGroundFire : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;
    void DisableStep() override;
    void ContactBegan(Collider& other) override;
    void ContactEnded(Collider& other) override;

    // `room` is where the caster was; it may be none, and the caster may be gone.
    void Init(float damage, CharacterBase* origin, SkillScriptable* skillScriptable, MansionRoom* room);
    void OnRoomClear();

    float totalTime = 5;
    float totalHitDelay = 1;
    bool isActive = false;

private:
    void DieDown();

    CharacterList characterBases_;
    Strike strike_;
    Handle<MansionRoom> room_;
    float currentTime_ = 0;
    float currentHitTime_ = 0;
};

// Slows whoever is not slowed already. It lies there until its room hides it.
class WebGround : public Component {
public:
    static constexpr float kSlow = 0.2f;

    void CreationStep() override;
    void FirstFrameStep() override;
    void DisableStep() override;
    void ContactBegan(Collider& other) override;
    void ContactEnded(Collider& other) override;

private:
    CharacterList characterBases_;
    Vec3 startScale_;
};

}  // namespace game
