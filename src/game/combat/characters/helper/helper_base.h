// A hired helper: a companion whose health and damage are fixed multiples of the player's. There is at most one.
#pragma once

#include "engine/ui/sprite.h"
#include "game/combat/characters/character_base.h"

namespace game {

class HelperHealthSystem;
class MovementSystemBase;
class SkillSystemBase;

class HelperBase : public CharacterBase {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void LateStep() override;
    void ContactStays(Collider& other) override { TrackRoom(other); }
    void DestroyStep() override { HelperDead(); }

    bool IsOnPlayerSide() const override { return true; }

    // Follows the player's stats; health keeps its share of the maximum.
    void CalculateStats();
    // Joins the current player on the next frame; also for a player who was revived.
    void SetPlayer();
    void HelperDead();

    Handle<MovementSystemBase> movementSystemBase;
    Handle<HelperHealthSystem> helperHealthSystem;
    // The brain rests while this is off.
    bool isActive = false;
    // For the hire screen: the text keys of its name and fighting style, its ad placement and its picture.
    std::string helperKey;
    std::string HelperAttackLocalizationKey;
    std::string rewardedType;
    Sprite tutorialImage;
    float attackMultiplier = 1;
    float healthMultiplier = 1;

private:
    Sequence JoinPlayer();
};

class HelperWithSkill : public HelperBase {
public:
    void CreationStep() override;

    Handle<SkillSystemBase> skillSystem;
};

}  // namespace game
