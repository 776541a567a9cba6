/*
 * Finds the player's save folder, opens the window and runs the game in it until the loop ends.
 * Problems on the way go to stderr and give a failing exit status. When the save is refused, the
 * window shows a card in place of the game.
 */
#include <SDL.h>

#include <cstdio>
#include <random>

#include "desktop/window_loop.h"
#include "engine/audio/audio.h"

namespace {

constexpr double kRefusalSeconds = 4;

int Fail(const std::string& problem) {
    fmt::print(stderr, "brandelor: {}\n", problem);
    return EXIT_FAILURE;
}

std::string UserDataFolder() {
    char* path = SDL_GetPrefPath("", "Brandelor");
    std::string folder = path ? path : "";
    SDL_free(path);
    // SDL ends the path with a separator, and the application adds its own before each file name.
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace

int main() {
    using namespace desktop;

    const std::string folder = UserDataFolder();
    if (folder.empty()) return Fail(fmt::format("There is no folder to save in: {}", SDL_GetError()));

    std::string problem;
    const std::unique_ptr<Window> window = Window::OpenOnDisplay(problem);
    if (!window) return Fail(problem);

    // Locals are destroyed in reverse order: the loop first, then the application, which quits and
    // closes the save, and the window last.
    Application application(folder);
    WindowLoop loop(application, *window);
    if (!application.Refusal().empty()) {
        const int status = Fail(application.Refusal());
        application.ShowRefusal();
        loop.Run(kRefusalSeconds);
        return status;
    }

    engine::Random = engine::RandomStream(std::random_device()());
    engine::Audio::OpenDevice();
    application.Launch();
    loop.Run();
    engine::Audio::CloseDevice();
    return EXIT_SUCCESS;
}
