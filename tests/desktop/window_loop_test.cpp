#include "desktop/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "support/scene_test.h"

namespace desktop {
namespace {

using namespace engine;
using Seconds = std::chrono::duration<double>;

constexpr double kAwaySeconds = 0.5, kPlayedSeconds = 0.5;

// The frames at which the program went into the background and came back.
int64_t wentAt = -1, cameBackAt = -1;

struct Sleeper : Component {
    void SuspendStep(bool isSuspended) override { (isSuspended ? wentAt : cameBackAt) = Time::Frame(); }
};

void PostWindowChange(uint8_t change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    SDL_PushEvent(&event);
}

using WindowLoopTest = SceneTest;

TEST_F(WindowLoopTest, AMinimisedGameStandsStillAndComesBackWhereItWas) {
    std::string problem;
    const auto window = Window::OpenOffscreen({270, 480}, problem);
    ASSERT_TRUE(window) << problem;
    Application game;
    game.LaunchInto("");
    Object::Create("Sleeper").AddComponent<Sleeper>();
    WindowLoop loop(game, *window);

    PostWindowChange(SDL_WINDOWEVENT_MINIMIZED);
    std::thread comesBack([] {
        std::this_thread::sleep_for(Seconds(kAwaySeconds));
        PostWindowChange(SDL_WINDOWEVENT_RESTORED);
    });
    const auto start = std::chrono::steady_clock::now();
    loop.Run(kPlayedSeconds);
    comesBack.join();

    EXPECT_GE(wentAt, 0);
    EXPECT_LE(cameBackAt - wentAt, 1) << "no frames while away";
    // Back, it goes on at the usual pace: the time away is not made up for.
    EXPECT_GT(Seconds(std::chrono::steady_clock::now() - start).count(), kAwaySeconds + kPlayedSeconds * 0.8);
}

}  // namespace
}  // namespace desktop
