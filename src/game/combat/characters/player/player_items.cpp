/*
 * Turns the saved item levels into what the player wears and how strong he is, and pushes the
 * results into his animation, attack system, stats and health. Init collects the child items and
 * runs the first UpdateOutfit. Dress has to come first there, because it stores the swordLevel
 * from which the attack speed is read. OnItemsUpdateEvent is raised last, so its listeners see the
 * new stats.
 */
#include "game/combat/characters/player/player_items.h"

#include "engine/particles/particle_system.h"
#include "game/combat/characters/animation_system_base.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/item.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_attack_system.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/meta/meta_data.h"

namespace game {
namespace {

constexpr float kBoostedStartFactor = 1.3f;

float BoostedStartFactor() {
    return MetaData::IsBoostedStart ? kBoostedStartFactor : 1;
}

// The health or damage that the player's piece of this type gives.
float ValueOf(ItemType type) {
    return Balance().GetArmor(DataManager::ItemLevel(type), type);
}

}  // namespace

REGISTER_COMPONENT(PlayerItems);

void PlayerItems::Describe(Fields& fields) {
    BIND_FIELDS(fields, upgradeParticle, upgradeSkillParticle);
}

PlayerItems* PlayerItems::Init(Player* owner) {
    player = owner;
    Items = GetComponentsInChildren<Item>();
    UpdateOutfit(false);
    return this;
}

void PlayerItems::UpdateOutfit(bool isParticle) {
    Dress();
    UpdateAttackSpeed();
    UpdateHealth(isParticle);
    // Computed afresh from the level and the multipliers, never from the old damage, so repeated
    // calls do not compound.
    player->characterStats.damage =
        BoostedStartFactor() *
        (ValueOf(ItemType::sword) * RewardedManager::attackMultiplier * RewardedManager::vendorAttackMultiplier);
    if (isParticle && upgradeParticle) upgradeParticle->Play();
    OnItemsUpdateEvent.Raise();
}

// Uses the swordLevel of the last Dress. It has to run again whenever a speed multiplier or the
// slow effect changes, since the animation holds only the product.
void PlayerItems::UpdateAttackSpeed() {
    const float boosts = RewardedManager::speedMultiplier * RewardedManager::vendorAttackSpeedMultiplier;
    player->animationSystemBase->SetFloat(AnimationKey::AttackSpeed,
                                          Balance().GetAttackSpeed(swordLevel) * boosts * player->characterEffect.slow);
}

void PlayerItems::UpgradeSkillParticle() {
    upgradeSkillParticle->Play();
}

void PlayerItems::Dress() {
    for (const Handle<Item>& item : Items) {
        if (!item) continue;
        item->SetLevel(DataManager::ItemLevel(item->type));
        if (Sword* sword = item->GetComponent<Sword>()) {
            player->attackSystemBase.As<SwordAttackSystem>()->sword = sword;
            // The larger multiplier wins and the two do not stack: 1.5 and 1.2 give 1.5. Scaling
            // from defaultScale keeps the sword from growing at each call.
            const float growth =
                std::max(RewardedManager::vendorSwordScaleMultiplier, RewardedManager::swordScaleMultiplier);
            sword->GetObject().SetLocalScale(sword->defaultScale * growth);
            swordLevel = item->level;
        }
    }
}

void PlayerItems::UpdateHealth(bool keepShare) {
    HealthSystemBase& health = *player->healthSystemBase;
    float& maximum = player->characterStats.health;
    // Read before the next line, because `maximum` refers to the stat itself and is about to be
    // overwritten. With 50 of 100 and a new maximum of 140, keeping the share gives 70, while the
    // other case leaves 50 and only cuts health that exceeds the maximum.
    const float oldShare = InverseLerp(0, maximum, health.Health());
    maximum = ValueOf(ItemType::armor) + ValueOf(ItemType::helmet) + ValueOf(ItemType::boots) * BoostedStartFactor();
    // Without a saved value, health reads as the maximum.
    health.SetHealth(keepShare ? maximum * oldShare : std::min(health.Health(), maximum));
}

}  // namespace game
