/*
 * Sets up a fight in the game's own scene and measures it, with drawing or, for a horde, without.
 * Both ways go through BeginFight, which sets the level and the skills before the scene is
 * launched, then moves the player into the first room and fills it. HealEverybody runs ahead of
 * each frame, warm-up included, so that deaths do not thin out the crowd.
 */
#include "bench/measure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/vector_utils.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"
#include "tools/playtest/skip_tutorial.h"

namespace bench {
namespace {

using namespace game;

constexpr int kLevel = 2;
constexpr int kCrowd = 40;
constexpr float kRoomRadius = 14;
constexpr float kEndlessHealth = 1e6;
// Archers and fire spirits throw; the one boss calls in more enemies while it is measured.
constexpr std::array kKinds{"goblin", "skeleton", "orc", "skeletonArcher", "firespirit"};
constexpr const char* kSummoner = "spiderBoss";
constexpr std::array kSkills{"flame_ring", "blizzard", "meteor"};

// Game seconds, not real ones: the frames run back to back, as fast as the machine allows.
void RunSeconds(desktop::Application& game, int seconds) {
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) game.RunFrame();
}

void FillRoom(MansionRoom& room, int count) {
    EnemyHolderBase& holder = *EnemyHolderBase::instance;
    // Enemies already in this room count towards the total. Entries in the list can be null.
    const auto present = std::ranges::count_if(
        holder.Enemies, [&](const EnemyBase* enemy) { return enemy && enemy->currentMansionRoom == &room; });
    // With 3 present and a count of 40 this makes 37: number 3 is the boss, number 4 a firespirit,
    // and number 5 starts the kinds again at goblin. With 40 or more present nothing is added, not
    // even the boss.
    for (auto i = present; i < count; ++i) {
        const char* name = i == present ? kSummoner : kKinds[i % kKinds.size()];
        const auto kind = Asset<EnemyData>::Load(fmt::format("Enemies#{}", name));
        const Handle enemy = holder.CreateEnemy(kind, VectorUtils::GetRandomPos(room.Position(), kRoomRadius), {});
        enemy->currentMansionRoom = &room;
        holder.AddEnemy(enemy);
    }
}

// Nobody dies, so the fight only grows, as the boss calls in more.
void HealEverybody() {
    Player::Instance->healthSystemBase->isImmune = true;
    for (EnemyBase* enemy : EnemyHolderBase::instance->Enemies) {
        // The assignment's result is what SetHealth receives, so the stat and the current health
        // agree. Doing this every frame also covers enemies that joined since the last one.
        if (enemy) enemy->healthSystemBase->SetHealth(enemy->characterStats.health = kEndlessHealth);
    }
}

void BeginFight(desktop::Application& game, int enemyCount) {
    DataManager::SetCurrentLevel(kLevel);
    playtest::SkipTutorial();
    for (const char* id : kSkills) Asset<SkillScriptable>::Load(fmt::format("Skills#{}", id))->SetIsSelected(true);
    game.LaunchInto("GameScene");
    RunSeconds(game, 2);

    MansionRoom& room = *Mansion::instance->mansionRooms.front();
    Player::Instance->GetComponent<NavAgent>()->Warp(room.Position());
    RunSeconds(game, 1);
    FillRoom(room, enemyCount);
    // Whatever takes the camera elsewhere would have something else measured.
    if (!Camera::Main()->IsInView(room.Position())) throw std::runtime_error("the fight is not in the picture");
}

}  // namespace

void MeasureFight(desktop::Window& window) {
    desktop::Application game;
    BeginFight(game, kCrowd);
    MeasureFrames("", game, window, HealEverybody);
    // This carries on the same fight, so it starts with the enemies that the first measurement
    // left.
    window.GetRenderer().smoothing = Smoothing::EdgeFilter;
    MeasureFrames("filtered_", game, window, HealEverybody);
    // The window outlives this benchmark and is used by later ones, which must not inherit the
    // cheaper filter.
    window.GetRenderer().smoothing = Smoothing::Multisampling;
}

void MeasureHorde(int enemyCount) {
    desktop::Application game;
    BeginFight(game, enemyCount);
    MeasureSteps(fmt::format("step_ms_{}", enemyCount), game, HealEverybody);
}

}  // namespace bench
