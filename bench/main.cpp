/*
 * Times the first frame in an offscreen window, then runs the chosen benchmarks in that same
 * window. Their order is fixed, whatever the order on the command line. The exit status is 2 for
 * an unknown name and 1 when no window opens.
 */
#include <sys/resource.h>

#include "bench/measure.h"
#include "engine/core/log.h"

// Runs every benchmark, or only those named on the command line: level, fight, horde, crowd. The first frame is always
// measured, as the others need its window.
int main(int argc, char** argv) {
    constexpr std::array kNames{"level", "fight", "horde", "crowd"};
    const std::vector<std::string_view> asked(argv + 1, argv + argc);
    if (asked.size() == 1 && asked[0] == "--help") {
        fmt::print("usage: bench [level] [fight] [horde] [crowd]\n");
        return 0;
    }
    // Every name is checked before anything runs, so a misspelt last one costs no waiting.
    for (const std::string_view name : asked) {
        if (std::ranges::count(kNames, name) == 0) {
            engine::LogError("There is no benchmark called {}; there are level, fight, horde and crowd", name);
            return 2;
        }
    }
    const auto wants = [&](std::string_view name) { return asked.empty() || std::ranges::count(asked, name) > 0; };

    std::string problem;
    std::unique_ptr<desktop::Window> window;
    const double firstFrame = bench::Milliseconds([&] {
        window = desktop::Window::OpenOffscreen({540, 960}, problem);
        if (!window) return;
        // It ends with the lambda, as two applications must not exist at once, so its shutdown
        // counts towards the figure too.
        desktop::Application game;
        game.Launch();
        while (!game.IsWorthDrawing()) game.RunFrame();
        bench::DrawWhole(*window);
    });
    if (!window) {
        engine::LogError("{}", problem);
        return 1;
    }
    fmt::print("first_frame_ms {:.0f}\n", firstFrame);

    if (wants("level")) bench::MeasureLevel(*window);
    if (wants("fight")) bench::MeasureFight(*window);
    // The peak never falls again, so it is read before the horde and the crowd can raise it. Linux
    // gives kilobytes: 512000 prints as 500.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak_rss_mb {}\n", usage.ru_maxrss / 1024);

    if (wants("horde")) {
        bench::MeasureHorde(100);
        bench::MeasureHorde(400);
    }
    if (wants("crowd")) bench::MeasureCrowd(*window);
    return 0;
}
