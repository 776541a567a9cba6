/*
 * Puts the saved values into the state of a practised player, launches the level scene and changes
 * it directly instead of playing through it. The constructor's flags must be saved before the
 * launch, to which EnterLevel adds its own. The other helpers reach the scene through its
 * singletons, so they need a launched scene.
 */
#include "game/world/world_test.h"

#include "engine/navigation/nav_agent.h"
#include "engine/ui/button.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/enemies/boss/boss_review_manager.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/concat.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"

namespace game {

WorldTest::WorldTest() {
    for (const char* flag :
         {"KillEnemy", "SellSoul", "Tutorial_All_Done", "SoulSellable", "UnlockShopActive", "Companion", "SoulBagFull",
          "AllShopsUnlocked", "Healer", "IsHelperTutorialDone", "IsHelperNarrativeDone"}) {
        SavedFlag(flag).Set(true);
    }
}

// These two are static and would otherwise carry over into the next test of the same process.
WorldTest::~WorldTest() {
    BonusLevelObserver::IsGoBonusLevel = BonusLevelObserver::IsBackBonusLevel = false;
}

void WorldTest::EnterLevel(int level) {
    DataManager::SetCurrentLevel(level);
    BossReviewManager::SetIsReviewBefore(true);
    RewardedManager::SetIsVendorBefore(true);
    for (const char* station : {"Blacksmith", "Magician", "PetShop"})
        SavedFlag(Concat("UpgradeTutorial_", station)).Set(true);
    Launch("GameScene");
    StepSeconds(1.5f);
    // The player exists only once the scene runs, so this has to follow the launch.
    Player::Instance->healthSystemBase->isImmune = true;
}

// The name must be that of an object below the mansion which carries a MansionRoom.
MansionRoom& WorldTest::Room(std::string_view name) {
    return *Handle(Mansion::instance->GetObject().Find(name))->GetComponent<MansionRoom>();
}

void WorldTest::ClearRoom(MansionRoom& room, const std::function<void(EnemyBase&)>& kill) {
    const auto sweep = [&] {
        // Loops over a copy, because a kill may take the enemy out of room.characters.
        for (const Handle<EnemyBase>& enemy : std::vector(room.characters)) {
            // A spawner that loses its last enemy in mid-run starts its bursts over.
            const EnemySpawner& spawner = *enemy->currentEnemySpawner;
            if (spawner.isAllSpawn || spawner.aliveEnemies.size() > 1) kill(*enemy);
        }
        return room.isRoomClear();
    };
    // The sweep is itself the condition, so it runs again before every frame and also catches
    // enemies that spawn later, for up to ten seconds.
    EXPECT_TRUE(StepUntil(sweep, 10)) << room.roomName;
}

void WorldTest::ClearRoom(MansionRoom& room) {
    ClearRoom(room, [](EnemyBase& enemy) { enemy.healthSystemBase->Death(nullptr, 1, nullptr); });
}

void WorldTest::PutPlayerAt(Vec3 position) {
    Player::Instance->playerAgent->agent->Warp(position);
    Step(2);
}

void WorldTest::KillPlayer() {
    // EnterLevel made the player immune, and the hit would not kill him otherwise.
    Player::Instance->healthSystemBase->isImmune = false;
    Player::Instance->healthSystemBase->Hit(nullptr, Vec3::Zero(), 1e9f, nullptr);
    Step();
}

void WorldTest::TakeAllBoosts() {
    for (const auto& button : RewardedManager::instance->rewardButtons) button->SetTaken();
}

}  // namespace game
