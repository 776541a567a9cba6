/*
 * Spawns enemies or tentacles from a skill's sequence. `SummonSkill` names its enemy kind to the
 * enemy holder in `Init`, then creates the wave over several frames, entering each enemy with the
 * holder and with the boss. `TentacleSummonerSkill` creates its tentacles in a single frame and
 * ends. Each tentacle then runs its own timed sequence with the caster, damage and skill it was
 * handed, and keeps no link to the summoner.
 */
#include "game/combat/skills/summon_skills.h"

#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/skills/effect_range.h"
#include "game/combat/skills/indicator.h"
#include "game/foundation/utilities/vector_utils.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

constexpr int kWaveAtLevelZero = 7;
constexpr int kSummonTurn = 180;

constexpr float kTentacleScatter = 20;
constexpr float kAimSeconds = 0.2f, kStillSeconds = 0.2f, kWarningSeconds = 0.8f, kLingerSeconds = 2;
constexpr float kMarkerSeconds = 0.9f;

}  // namespace

REGISTER_COMPONENT(SummonSkill);
REGISTER_COMPONENT(TentacleSkill);
REGISTER_COMPONENT(TentacleSummonerSkill);

void SummonSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, summonCharacter, radius, summonCount, levelDiffrence);
}

void SummonSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) {
    SkillBase::Init(caster, entry, strikeDamage, casterTarget);
    EnemyHolderBase::instance->SetEnemyPrefab(summonCharacter);
}

Sequence SummonSkill::AttackCoroutine() {
    // A handle, because the boss may be destroyed between two frames; the loop condition tests it
    // again after each wait. A caster that is not a `Boss` summons nobody.
    const Handle boss(origin.As<Boss>());
    for (int i = 0; boss && i < summonCount; ++i) {
        const Vec3 position = VectorUtils::GetRandomPos(Position(), radius);
        const Quat rotation = Quat::Euler(0, float(Random.Range(0, kSummonTurn)), 0);
        // Replaces the loop's own limit during the first pass. An authored 1 lets that pass begin;
        // at boss level 3 with `levelDiffrence` 1 the limit becomes 11, and `i` runs from 0 to 10.
        summonCount = boss->level + levelDiffrence + kWaveAtLevelZero;
        const Handle<EnemyBase> enemy = EnemyHolderBase::instance->CreateEnemy(summonCharacter, position, rotation);
        enemy->Conceal();
        enemy->currentMansionRoom = boss->currentMansionRoom;
        EnemyHolderBase::instance->AddEnemy(enemy);
        if (!boss->IsAlive()) break;
        boss->summons.push_back(enemy);
        co_await NextFrame();
    }
    EndSkill();
}

void TentacleSkill::CreationStep() {
    indicator_ = GetComponentInChildren<Indicator>(true);
    effectRange_ = GetComponentInChildren<EffectRange>();
    effectRange_->AddEnemyType<HelperBase>();
    effectRange_->AddEnemyType<Player>();
}

void TentacleSkill::Init(CharacterBase* origin, float damage, SkillScriptable* skillScriptable) {
    // Copies the position now, so the tentacle must already stand in its place when this is
    // called.
    strike_ = {origin, Position(), damage, skillScriptable};
    isFollow_ = true;
    Start(Lash());
}

void TentacleSkill::FrameStep() {
    // The point looked at is raised or lowered to the tentacle's own height, so it turns without
    // tilting.
    if (isFollow_ && Player::Instance) GetObject().LookAt(Player::Instance->Position().WithY(Position().y));
}

// Turning stops at 0.2 seconds, the indicator appears at 0.4, the strike falls at 1.2 and the
// object goes at 3.2. The direction is thus fixed for a full second before the strike.
Sequence TentacleSkill::Lash() {
    co_await Seconds(kAimSeconds);
    isFollow_ = false;
    co_await Seconds(kStillSeconds);
    indicator_->Initialize(kMarkerSeconds, true);
    co_await Seconds(kWarningSeconds);
    ApplyDamage();
    Destroy(GetObject(), kLingerSeconds);
}

void TentacleSkill::ApplyDamage() {
    // The list is fetched at the moment of the strike, not when the warning begins.
    strike_.HitAll(effectRange_->GetList());
}

void TentacleSummonerSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, tentacleSkill, tentacleCount);
}

Sequence TentacleSummonerSkill::AttackCoroutine() {
    co_await NextPhysicsStep();
    for (int i = 0; i < tentacleCount; ++i) {
        const Vec3 position = VectorUtils::GetRandomPos(Centre(), kTentacleScatter);
        tentacleSkill.Instantiate(position, {})->Init(origin, damage, skillScriptable);
    }
    BeginHit();
    EndSkill();
}

// Falls back in steps: the player's position if the player is in the caster's room, else that
// room's position, and the skill's own position when there is no caster or it has no room.
Vec3 TentacleSummonerSkill::Centre() const {
    const MansionRoom* room = origin ? origin->currentMansionRoom.Get() : nullptr;
    if (!room) return Position();
    const Player* player = Player::Instance;
    return player && player->currentMansionRoom == room ? player->Position() : room->Position();
}

}  // namespace game
