/*
 * Times work on a steady clock and prints figures for a scene that the caller already has running.
 * Each round steps the game once and, in MeasureFrames, draws it, with the two timed apart. The
 * first 30 rounds run in full but are not recorded; the next 720 become percentiles, or a mean
 * when nothing is drawn.
 */
#include "bench/measure.h"

#include <chrono>

#include "engine/core/log.h"

namespace bench {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 720;

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // Takes the lower rank without interpolating: of 720 values, 50 picks index 359, 95 picks 683
    // and 0 the smallest. The list must not be empty, since size() - 1 would wrap round.
    return values[(values.size() - 1) * percent / 100];
}

}  // namespace

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int DrawWhole(desktop::Window& window) {
    const int calls = window.Draw();
    // Reading a pixel waits for the whole picture.
    engine::Renderer::ReadPixels({0, 0, 1, 1});
    return calls;
}

void MeasureFrames(std::string_view prefix, desktop::Application& game, desktop::Window& window,
                   const std::function<void()>& beforeFrame) {
    std::vector<double> stepTimes, drawTimes, calls, triangles;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        // Optional here, and calling an empty std::function would throw. MeasureSteps has no such
        // test, so its callers must pass one.
        if (beforeFrame) beforeFrame();
        int callCount = 0;
        const double stepTime = Milliseconds([&] { game.RunFrame(); });
        const double drawTime = Milliseconds([&] { callCount = DrawWhole(window); });
        if (frame < 0) continue;
        stepTimes.push_back(stepTime);
        drawTimes.push_back(drawTime);
        calls.push_back(callCount);
        triangles.push_back(window.GetRenderer().LastFigures().triangles);
    }
    fmt::print("{}step_ms {:.2f}\n", prefix, Percentile(stepTimes, 50));
    fmt::print("{}draw_ms {:.2f}\n", prefix, Percentile(drawTimes, 50));
    fmt::print("{}draw_best_ms {:.2f}\n", prefix, Percentile(drawTimes, 0));
    fmt::print("{}draw_p95_ms {:.2f}\n", prefix, Percentile(drawTimes, 95));
    fmt::print("{}draw_calls {}\n", prefix, Percentile(calls, 50));
    fmt::print("{}triangles {}\n", prefix, Percentile(triangles, 50));
}

void MeasureSteps(std::string_view name, desktop::Application& game, const std::function<void()>& beforeFrame) {
    double total = 0;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        beforeFrame();
        const double stepTime = Milliseconds([&] { game.RunFrame(); });
        if (frame >= 0) total += stepTime;
    }
    // Only the 720 recorded frames are in the total, so the warm-up does not enter the divisor.
    fmt::print("{} {:.2f}\n", name, total / kFrames);
}

}  // namespace bench
