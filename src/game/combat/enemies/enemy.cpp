/*
 * Adds the rewards to an enemy's death: souls for a kill, and for the bonus kind a coin that leaps
 * up and then flies to the player.
 */
#include "game/combat/enemies/enemy.h"

#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_skill_system.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/world/pickups/drop_coin.h"

namespace game {
namespace {

constexpr float kCoinJumpHeight = 6;
constexpr float kCoinJumpSeconds = 0.5f;
constexpr float kCoinMagnetDelay = 0.25f;

}  // namespace

REGISTER_COMPONENT(Enemy);
REGISTER_COMPONENT(EnemyWithSkill);
REGISTER_COMPONENT(BonusEnemy);

void Enemy::Death(const DeathData& deathData) {
    EnemyBase::Death(deathData);
    // A death without an origin pays nothing, though EnemyBase::Death has already counted it.
    if (deathData.origin)
        PaySouls(Balance().GetEnemySoulPrize(level, soulBase) * RewardedManager::soulEarningMultiplier);
}

void EnemyWithSkill::CreationStep() {
    Enemy::CreationStep();
    skillSystem = GetComponent<EnemySkillSystem>();
    // Needs an EnemySkillSystem on the same object, as the handle is used unchecked.
    skillSystem->Init(this);
}

void BonusEnemy::Death(const DeathData& deathData) {
    const float value = Balance().GetGoldPrizeEnemy(DataManager::CurrentLevel());
    if (DropCoin* coin = DropCoin::Drop(Position(), value)) {
        // The jump ends where it began. The coin can be taken once it lands, and the player is
        // looked up then, since he may be gone by that time.
        tween::Jump(coin->GetObject(), Position(), kCoinJumpHeight, 1, kCoinJumpSeconds)
            .OnComplete(coin, [coin, value] {
                coin->OpenTakeable(value);
                coin->delay = kCoinMagnetDelay;
                if (Player::Instance) coin->Magnet(*Player::Instance);
            });
    }
    Enemy::Death(deathData);
}

}  // namespace game
