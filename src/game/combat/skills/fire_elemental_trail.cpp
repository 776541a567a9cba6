/*
 * Follows a boss and leaves pieces of ground behind that hurt whoever stands on them. `FrameStep`
 * measures the path and drops a piece about every 3 units, and `LateStep` gathers the victims of
 * all live pieces for one shared round of strikes. Once the boss is gone, `EndTrail` stops the
 * flames and lets what is left run out.
 */
#include "game/combat/skills/fire_elemental_trail.h"

#include "engine/particles/particle_system.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/skills/effect_range.h"

namespace game {
namespace {

constexpr float kPieceSpacing = 3;
constexpr float kLastPieceMargin = 0.1f;

}  // namespace

REGISTER_COMPONENT(FireElementalTrail);

void FireElementalTrail::Describe(Fields& fields) {
    BIND_FIELDS(fields, skillScriptable, effectRangePrefab, fireTrail, effectDuration);
}

void FireElementalTrail::FirstFrameStep() {
    // Searches the parents, so it has to come before the detach, and the damage below needs its
    // result.
    origin_ = GetComponentInParents<Boss>();
    damage_ = CalculateDamage();
    GetObject().Detach();
    GetObject().SetLocalScale(1);
    lastPosition_ = origin_->Position();
}

float FireElementalTrail::CalculateDamage() const {
    // A percentage: 50 of a boss damage of 40 gives 20.
    return skillScriptable->damagePercentage * origin_->characterStats.damage / 100;
}

void FireElementalTrail::FrameStep() {
    if (!origin_) return EndTrail();
    if (!origin_->isActive) return;
    const Vec3 position = origin_->Position();
    fireTrail->SetPosition(position);
    // Adds up the path walked, not the distance from the last piece: 1.5 out and 1.5 back make 3.
    moveDistance_ += Distance(std::exchange(lastPosition_, position), position);
    if (moveDistance_ >= kPieceSpacing) {
        AddEffectRange();
        moveDistance_ = 0;
    }
}

void FireElementalTrail::AddEffectRange() {
    const Handle<EffectRange> piece = effectRangePrefab.Instantiate(origin_->Position(), {}, &GetObject());
    piece->GetObject().SetActive(true);
    piece->AddEnemyType<HelperBase>();
    piece->AddEnemyType<Player>();
    effectRangeList.push_back(piece);
    Destroy(piece->GetObject(), effectDuration);
}

void FireElementalTrail::LateStep() {
    // Pieces that ran out leave empty handles, which must go before the loop below follows them.
    std::erase(effectRangeList, nullptr);
    if (effectRangeList.empty() || Time::Now() < nextDamageTime_) return;
    nextDamageTime_ = Time::Now() + skillScriptable->secondPerDamage;
    CharacterList victims;
    for (EffectRange* piece : effectRangeList) {
        for (CharacterBase* character : piece->GetList()) {
            // Someone on two pieces, or with two colliders, is still struck once a round.
            if (!IsListed(victims, character)) victims.emplace_back(character);
        }
    }
    Start(Strike::HitInTurn({origin_, Position(), damage_, skillScriptable}, std::move(victims)));
}

void FireElementalTrail::EndTrail() {
    // `FrameStep` calls this each frame once the boss is gone, and only the first call may pass.
    if (!std::exchange(isOriginAlive_, false)) return;
    if (auto* flames = fireTrail->GetComponent<ParticleSystem>()) flames->Stop();
    Destroy(fireTrail.Get(), effectDuration);
    // The pieces are children of this object, so it has to outlast the newest: 4.1 seconds for a
    // duration of 4.
    Destroy(GetObject(), effectDuration + kLastPieceMargin);
}

}  // namespace game
