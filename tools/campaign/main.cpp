// The yardstick of the balance: the bot plays from the first launch on, and each run of a level becomes one line.
//
//     campaign [--seed N] [--islands N] [--frugal] [--ads]
//
// It fails when the campaign is not what it is meant to be. Watching no ad, the bot needs one run for each of the first
// three islands and at most three for any other, and every won run pays for a purchase. A frugal bot, which buys only
// what the tutorial insists on, must instead be stopped by the eighth island.
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/room_targets.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/number_format.h"
#include "game/world/levels/level_manager_base.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/words.h"

namespace {

using namespace game;
using namespace playtest;

constexpr int kEasyIslands = 3;
constexpr int kMostRuns = 3;
constexpr int kIslandThatStopsTheFrugal = 8;
// Measured in unscaled time and for each PlayUntil call, so reaching an island and playing it have
// a limit each.
constexpr float kLongestRunSeconds = 900;

struct Options {
    int seed = 1;
    // The 31 islands, and into the second lap.
    int islands = 33;
    bool isFrugal = false;
    bool watchesAds = false;
};

// The result of one run. The lowest health is a share of full health and stays 1 if no fight was
// seen.
struct Run {
    int island = 0;
    bool isWon = false;
    float seconds = 0;
    float lowestHealth = 1;
    int purchases = 0;
    float spent = 0;
};

// Plays island after island in a single session and throws a Failure as soon as a run breaks the
// rules of the balance. Each turn of Play lets PlayRun fill run_, prints it and then judges it, so
// the offending run is still on the screen.
class Campaign : public Entity {
public:
    explicit Campaign(const Options& options) : options_(options) {
        // The ad ending and the subscription are set before the launch, so they hold from the
        // first frame.
        if (!options.watchesAds) session_.App().GetHost().adEnding = desktop::DesktopHost::AdEnding::Skip;
        bot_.SetBuysUpgrades(!options.isFrugal);
        // The handler gets the new amount while Currency still returns the old one. Going from 100
        // to 70 adds 30 to the sum, and a gain is cut off at zero.
        DataManager::OnCurrencyWillUpdate.Subscribe(
            this, [this](float gold) { run_.spent += std::max(DataManager::Currency() - gold, 0.f); });
        session_.App().Launch();
    }

    void Play() {
        fmt::print("island  result  seconds  lowest health  bought  spent  sword  armour  bag  souls\n");
        // Counts the runs on the same island: a win starts again at 1, a loss adds one.
        for (int tries = 1; DataManager::CurrentLevel() < options_.islands; tries = run_.isWon ? 1 : tries + 1) {
            PlayRun();
            Print();
            if (options_.isFrugal) {
                // Three losses on one island are the good ending for the frugal bot. A win on
                // island 7 is still allowed, but one on island 8 fails the campaign.
                if (!run_.isWon && tries == kMostRuns) return;
                Require(!run_.isWon || run_.island < kIslandThatStopsTheFrugal, "upgrades do not matter");
            } else {
                // On island 2 the first loss already fails, as 1 is not below 1. On island 5 the
                // losses of runs 1 and 2 pass, and that of run 3 fails.
                Require(run_.isWon || tries < (run_.island <= kEasyIslands ? 1 : kMostRuns), "the island is too hard");
                // What a won run earned is spent during the next one, so the purchases are checked
                // on the first try at an island and not on repeats.
                Require(tries > 1 || run_.purchases > 0, "the run before this one paid for no purchase");
            }
        }
    }

private:
    static bool IsOnAnIsland() {
        return CurrentSceneName() == "GameScene" && LevelManagerBase::levelTypePul() == LevelType::Normal;
    }

    // Adds up all levels of gear and skills, so that the difference of two counts is the number of
    // levels bought: one for the sword and two for a skill make 3.
    static int UpgradeCount() {
        int count = DataManager::SwordLevel() + DataManager::ArmorLevel() + DataManager::HelmetLevel() +
                    DataManager::BootsLevel() + DataManager::SoulCapacityLevel();
        for (const SkillScriptable* skill : GamePlayManager::Instance->SkillScriptables) count += skill->Level();
        return count;
    }

    void PlayRun() {
        PlayUntil(IsOnAnIsland);
        // Resetting here leaves out what was spent on the way to the island. The island is one
        // more than the current level, so level 4 gives island 5.
        run_ = {.island = DataManager::CurrentLevel() + 1};
        const int upgradesBefore = UpgradeCount();
        const float start = Time::Now();
        // The condition also samples the player's health each time it is asked, and the run ends
        // once the game is back on the map.
        PlayUntil([this] {
            const Player* player = Player::Instance;
            // In town he still has the wounds of the last run.
            if (player && HasRoomEnemy(player->currentMansionRoom) && player->characterStats.health > 0) {
                const float share = player->healthSystemBase->Health() / player->characterStats.health;
                run_.lowestHealth = std::min(run_.lowestHealth, share);
            }
            return CurrentSceneName() == "MetaScene";
        });
        // A win has raised the current level by one: on island 5 it went from 4 to 5, while after
        // a loss it is still 4.
        run_.isWon = DataManager::CurrentLevel() == run_.island;
        run_.seconds = Time::Now() - start;
        run_.purchases = UpgradeCount() - upgradesBefore;
    }

    void PlayUntil(const std::function<bool()>& isDone) {
        const float deadline = Time::UnscaledNow() + kLongestRunSeconds;
        while (!isDone()) {
            Require(Time::UnscaledNow() < deadline, "the bot is stuck, " + bot_.Intent());
            bot_.Play();
        }
    }

    void Print() const {
        fmt::print("{:6}  {:6}  {:7.0f}  {:12.0f}%  {:6}  {:>5}  {:5}  {:6}  {:3}  {:4.0f}%\n", run_.island,
                   run_.isWon ? "won" : "LOST", run_.seconds, run_.lowestHealth * 100, run_.purchases,
                   KiloFormat(run_.spent), DataManager::SwordLevel(), DataManager::ArmorLevel(),
                   DataManager::SoulCapacityLevel(),
                   DataManager::Soul() / Balance().GetSoulCapacity(DataManager::SoulCapacityLevel()) * 100);
        // Shows each line at once, even when the output goes to a file or a pipe during a long
        // campaign.
        std::fflush(stdout);
    }

    static void Require(bool holds, const std::string& problem) {
        if (!holds) throw Failure(problem);
    }

    Options options_;
    // The bot is built from the session, so the session must be declared before it.
    Session session_;
    Bot bot_{session_};
    Run run_;
};

constexpr char kUsage[] = "usage: campaign [--seed N] [--islands N] [--frugal] [--ads]";

// Reads the words from left to right, so a repeated option takes its last value. An unknown word
// ends in a Failure that carries the usage.
Options ParseOptions(Words words) {
    Options options;
    while (!words.IsEmpty()) {
        const std::string word = words.Next();
        if (word == "--seed") {
            options.seed = words.NextInt();
        } else if (word == "--islands") {
            options.islands = words.NextInt();
        } else if (word == "--frugal") {
            options.isFrugal = true;
        } else if (word == "--ads") {
            options.watchesAds = true;
        } else {
            throw Failure(kUsage);
        }
    }
    return options;
}

}  // namespace

int main(int count, char** arguments) {
    if (count == 2 && std::string_view(arguments[1]) == "--help") {
        fmt::print("{}\n", kUsage);
        return EXIT_SUCCESS;
    }
    std::string line;
    // Joins the arguments, without the program's name, into the single line that Words takes
    // apart.
    for (const char* argument : std::span(arguments, count).subspan(1)) line += fmt::format("{} ", argument);

    // Static, so that the listener can reach it without a capture. A logged error does not stop
    // the campaign, but the exit status stays 1 from then on.
    static int status = EXIT_SUCCESS;
    SetLogListener([](LogLevel level, std::string_view) { status |= level == LogLevel::Error; });
    try {
        const Options options = ParseOptions(Words(line));
        // Seeded before the Campaign exists, because its constructor already launches the game.
        Random = RandomStream(options.seed);
        Campaign(options).Play();
    } catch (const Failure& failure) {
        fmt::print(stderr, "campaign: {}\n", failure.what());
        return EXIT_FAILURE;
    }
    return status;
}
