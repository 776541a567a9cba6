/*
 * Loads one level and lets the bot play it, on a save folder made for this process, then prints
 * the loading time and the slowest step. The veteran's progress is set before any scene starts.
 * The town runs for a second and is drawn once first, so that loading is timed from a game already
 * under way.
 */
#include <unistd.h>

#include <filesystem>

#include "bench/measure.h"
#include "game/foundation/saves/data_manager.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/skip_tutorial.h"

namespace bench {
namespace {

using namespace game;

constexpr int kIsland = 12;
// Enough to win that island, and to be spent in its town.
constexpr int kEquipmentLevel = 40;
constexpr float kGold = 20000;
constexpr float kLongestLevelSeconds = 900;

void BecomeVeteran() {
    DataManager::SetCurrentLevel(kIsland);
    DataManager::SetCurrency(kGold);
    for (const ItemType type : {ItemType::armor, ItemType::helmet, ItemType::boots, ItemType::sword}) {
        DataManager::SetItemLevel(type, kEquipmentLevel);
    }
    playtest::SkipTutorial();
}

}  // namespace

void MeasureLevel(desktop::Window& window) {
    // A real save file, because writing it is part of every frame.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("brandelor-bench-{}", getpid());
    {
        // The braces end the session before its folder is removed.
        playtest::Session session(folder);
        BecomeVeteran();
        session.App().LaunchInto("MetaScene");
        session.Step(Time::kFramesPerSecond);
        DrawWhole(window);

        fmt::print("level_load_ms {:.0f}\n", Milliseconds([&] {
                       LoadScene("GameScene");
                       // The step comes before the test because IsWorthDrawing goes by the last
                       // scene loaded, and could still answer for the town.
                       do session.Step();
                       while (!session.App().IsWorthDrawing());
                       DrawWhole(window);
                   }));

        double worst = 0;
        session.OnFrame.Subscribe(&session, [&](double seconds) {
            // The new scene's first frames belong to the loading figure, and those after the level
            // to neither.
            if (session.App().IsWorthDrawing() && CurrentSceneName() == "GameScene") worst = std::max(worst, seconds);
        });
        playtest::Bot bot(session);
        // Without a deadline, a bot that got stuck would keep the benchmark running for good.
        const float deadline = Time::Now() + kLongestLevelSeconds;
        while (CurrentSceneName() == "GameScene" && Time::Now() < deadline) bot.Play();
        fmt::print("worst_step_ms {:.1f}\n", worst * 1000);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace bench
