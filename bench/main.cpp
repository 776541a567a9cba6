#include <sys/resource.h>

#include "bench/measure.h"
#include "engine/core/log.h"

int main() {
    std::string problem;
    std::unique_ptr<desktop::Window> window;
    const double firstFrame = bench::Milliseconds([&] {
        window = desktop::Window::OpenOffscreen({540, 960}, problem);
        if (!window) return;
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

    bench::MeasureLevel(*window);
    bench::MeasureFight(*window);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak_rss_mb {}\n", usage.ru_maxrss / 1024);

    bench::MeasureHorde(100);
    bench::MeasureHorde(400);
    bench::MeasureCrowd(*window);
    return 0;
}
