// The two skills of the hired cleric.
#include "engine/particles/particle_system.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_systems.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/skills/effect_range.h"
#include "game/combat/skills/unattached_skill.h"

namespace game {

// A field under the cleric's target that slows every enemy in it, and hurts none.
class ClericSlowSkill : public UnattachedSkill {
public:
    void Describe(Fields& fields) override {
        UnattachedSkill::Describe(fields);
        BIND_FIELDS(fields, effectMultiplier_, effectDuration_, slowObject_);
    }

    Sequence AttackCoroutine() override {
        constexpr float kAheadWithoutTarget = 2;
        SetPosition(target ? target->Position() : origin->Position() + origin->Forward() * kAheadWithoutTarget);
        co_await NextPhysicsStep();

        float lastHitTime = 0;
        for (float time = 0; time < effectDuration_; time += Time::Delta()) {
            if (Time::Now() > lastHitTime + delay) {
                lastHitTime = Time::Now();
                BeginHit();
            }
            co_await NextFrame();
        }
        BeginHit();
        EndSkill();
    }

    void BeginHit() override {
        for (const Handle<CharacterBase>& character : effectRange->GetList()) {
            const EnemyBase& enemy = *Handle(character.As<EnemyBase>());
            enemy.animationSystemBase->SetAttackSpeed(effectMultiplier_, true, effectDuration_, slowObject_);
            enemy.animationSystemBase->SetMovementSpeed(effectMultiplier_, true, effectDuration_);
            if (enemy.movementSystemBase)
                enemy.movementSystemBase->SetMovementSpeed(effectMultiplier_, true, effectDuration_);
        }
    }

private:
    float effectMultiplier_ = 1;
    // Both how long the field works and how long each slow lasts.
    float effectDuration_ = 0;
    Template<> slowObject_;
};

// Heals the player and the cleric. The player's heal passes on to the helper too, who so gets it twice.
class ClericHealSkill : public SkillBase {
public:
    void Describe(Fields& fields) override {
        SkillBase::Describe(fields);
        BIND_FIELDS(fields, particle1_, particle2_, healPercentage_);
    }

    void Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) override {
        SkillBase::Init(caster, entry, strikeDamage, casterTarget);
        GetObject().Detach();
    }

    Sequence AttackCoroutine() override {
        co_await NextFrame();
        if (Player::Instance && origin && target && Player::Instance->helperBase) Heal(*Player::Instance);
        co_await Until([this] { return !particle1_->IsPlaying() && !particle2_->IsPlaying(); });
        EndSkill();
    }

private:
    void Heal(Player& player) {
        particle1_->SetPosition(origin->Position());
        particle2_->SetPosition(player.Position());
        player.playerHealthSystem->Heal(healPercentage_);
        player.helperBase->helperHealthSystem->Heal(healPercentage_);
        particle1_->GetObject().SetActive(true);
        particle2_->GetObject().SetActive(true);
    }

    // Shown at the cleric and at the player.
    Handle<ParticleSystem> particle1_, particle2_;
    float healPercentage_ = 0;
};

REGISTER_COMPONENT(ClericSlowSkill);
REGISTER_COMPONENT(ClericHealSkill);

}  // namespace game
