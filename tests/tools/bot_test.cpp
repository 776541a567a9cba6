// The playtest's bot, taking over from wherever somebody else left the game.
#include "support/game_test.h"
#include "tools/playtest/skip_tutorial.h"

namespace game {
namespace {

class Bot : public GameTest {};

// Pages opened from pages, on the level and on the map: the bot closes the one on top, then the next, and plays on.
TEST_F(Bot, ClosesWhateverPageLiesOnTopAndPlaysOn) {
    struct Stack {
        const char* scene;
        const char* opening;
        const char* goal;
    };
    const Stack stacks[] = {
        {"GameScene", "tap SettingsButton \n wait 0.3 \n tap PrivacyButton", "fighting"},
        {"GameScene", "tap TaskButton \n wait 0.3 \n tap AchievementTab", "fighting"},
        {"MetaScene", "tap SettingsButton \n wait 1 \n tap PrivacyButton", "scene GameScene"},
    };
    playtest::SkipTutorial();
    Play("set MaxOpenedMapXyz int 1 \n set IsBoosStartTutorialDone int 1");
    for (const auto& [scene, opening, goal] : stacks) {
        SCOPED_TRACE(fmt::format("{}: {}", scene, opening));
        Launch(scene);
        Play(fmt::format("wait 1 \n {} \n wait 0.5 \n expect shown Close", opening));
        Play(fmt::format("autoplay until {} within 60 \n expect hidden Privacy/Close \n expect hidden TaskWindow",
                         goal));
    }
}

}  // namespace
}  // namespace game
