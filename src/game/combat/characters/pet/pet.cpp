/*
 * Joins the pet's parts and turns its saved power level into damage and tint. CreationStep finds
 * the parts; Initialize has to follow with the data, which UpdatePower and the brain read. The
 * player must exist by then, since his death ends the pet.
 */
#include "game/combat/characters/pet/pet.h"

#include "engine/particles/particle_system.h"
#include "engine/render/model.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/combat/characters/pet/pet_systems.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/skills/effect_range.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/game_play_manager.h"

namespace game {

REGISTER_COMPONENT(Pet);

void Pet::Describe(Fields& fields) {
    CharacterBase::Describe(fields);
    BIND_FIELDS(fields, levelColor, upgradeParticle);
}

void Pet::CreationStep() {
    isActive = true;
    petAI = GetComponent<PetAI>();
    CharacterBase::CreationStep();
    petMovementSystem = GetComponent<PetMovementSystem>();
    petSkillSystem = GetComponent<PetSkillSystem>();
    petSkillSystem->Init(this);
    effectRange->AddEnemyType<EnemyBase>();
}

void Pet::Initialize(PetData* data) {
    petData = data;
    Player::Instance->OnDeathEvent.Subscribe(this, &Pet::OnPlayerDeath);
    UpdatePower(true);
    petAI->Initialize();
}

void Pet::UpdatePower(bool isStart) {
    const int power = petData->attackPowerLevel();
    characterStats.damage = Balance().GetPetDamage(power, petData->attackBase);

    const int tiers = int(levelColor.size());
    const int tierSize = tiers > 0 ? petData->maxPetLevel / tiers : 0;
    // With 30 levels and 3 colours a tier spans 10 levels: level 10 gives tier 0, 11 gives 1 and
    // 30 gives 2. Level 0 counts as 1.
    const int tier = tierSize > 0 ? (std::max(power, 1) - 1) / tierSize : 0;
    if (tier < tiers) NeedComponentInChildren<Model>().tint = levelColor[tier];

    if (!isStart) upgradeParticle->Play();
}

void Pet::OnPlayerDeath() {
    // Calls Death directly, because PetHealthSystem ignores hits.
    healthSystemBase->Death(this, 999999, nullptr);
}

}  // namespace game
