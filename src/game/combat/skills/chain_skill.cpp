/*
 * Moves one object from victim to victim and strikes at each stop. `AttackCoroutine` keeps the
 * time and calls `StrikeNext`, which has `ChooseNext` pick a candidate and `JumpTo` record it in
 * `enemyBases_` and move there. That list lasts for the whole skill, so nobody is chosen twice.
 */
#include "game/combat/skills/chain_skill.h"

#include "engine/particles/beam.h"
#include "engine/particles/particle_system.h"
#include "game/combat/characters/character_base.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {

REGISTER_COMPONENT(ChainSkill);

void ChainSkill::Describe(Fields& fields) {
    SkillBase::Describe(fields);
    BIND_FIELDS(fields, explosion, arc);
}

void ChainSkill::CreationStep() {
    soundHolder_ = GetComponent<SoundHolder>();
}

void ChainSkill::Init(CharacterBase* caster, SkillScriptable* entry, float strikeDamage, CharacterBase* casterTarget) {
    SkillBase::Init(caster, entry, strikeDamage, casterTarget);
    isPlayer = IsCastByPlayer();
    GetObject().Detach();
    // An entry with 3 jumps at level 2 gives 5.
    chainCount = entry->chainCount + entry->Level();
}

Sequence ChainSkill::AttackCoroutine() {
    for (int jumps = 0; jumps < chainCount;) {
        // The time starts at zero, so the first strike has to wait for the interval too.
        if (currentTime_ > skillScriptable->secondPerDamage) {
            if (!StrikeNext()) break;
            currentTime_ = 0;
            ++jumps;
        }
        currentTime_ += Time::Delta();
        co_await EndOfFrame();
    }
    EndSkill();
}

bool ChainSkill::StrikeNext() {
    // Kept before the jumps move this object, since the arc is drawn from here to the final stop.
    const Vec3 from = Position();
    CharacterBase* enemy = nullptr;
    do {
        enemy = ChooseNext();
        if (!enemy) return false;
        // Done even for a dead enemy, because being listed is what stops `ChooseNext` from
        // returning it again and the loop from going on forever.
        JumpTo(*enemy);
    } while (!enemy->IsAlive());

    PlayIfSet(soundHolder_);
    if (explosion) explosion->Play();
    if (arc) {
        const Handle<Beam> beam = arc.Instantiate(from);
        beam->Strike(Position());
        Destroy(beam->GetObject(), beam->life);
    }
    return StrikeFromHere().Hit(enemy);
}

CharacterBase* ChainSkill::ChooseNext() const {
    const float reach = skillScriptable->maxChainDistance;
    const auto rank = [this](const CharacterBase* enemy) {
        // Pairs compare their first members first, and false sorts before true: an enemy on camera
        // at a squared distance of 81 beats one off camera at 4.
        return std::pair(!enemy->isOnCam, DistanceSquared(enemy->Position(), Position()));
    };
    CharacterBase* best = nullptr;
    for (CharacterBase* enemy : targetGroup) {
        if (!enemy || rank(enemy).second >= reach * reach || IsListed(enemyBases_, enemy)) continue;
        if (!best || rank(enemy) < rank(best)) best = enemy;
    }
    return best;
}

void ChainSkill::JumpTo(CharacterBase& enemy) {
    enemyBases_.emplace_back(&enemy);
    SetPosition(enemy.posParticle ? enemy.posParticle->Position() : enemy.Position());
    // Only the latest victim may report its death, so the previous one is let go before
    // `lastEnemy_` is overwritten.
    if (lastEnemy_) lastEnemy_->OnDeathEvent.Unsubscribe(this, &ChainSkill::OnEnemyDeathEvent);
    lastEnemy_ = &enemy;
    enemy.OnDeathEvent.Subscribe(this, &ChainSkill::OnEnemyDeathEvent);
}

void ChainSkill::OnEnemyDeathEvent() {
    currentTime_ = skillScriptable->secondPerDamage + 1;
    lastEnemy_ = nullptr;
}

}  // namespace game
