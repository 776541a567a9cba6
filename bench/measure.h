// What the benchmarks share. Each prints its figures as "name value" lines.
#pragma once

#include <functional>
#include <string_view>

#include "desktop/application.h"
#include "desktop/window.h"

namespace bench {

double Milliseconds(const std::function<void()>& work);
// Draws, and waits until the picture is complete. Gives the number of draw calls.
int DrawWhole(desktop::Window& window);

// Steps and draws the running scene for some seconds, and prints what a typical frame costs, each figure's name led by
// `prefix`. `beforeFrame` is not timed.
void MeasureFrames(std::string_view prefix, desktop::Application& game, desktop::Window& window,
                   const std::function<void()>& beforeFrame = {});
// The same without drawing: the mean, because hits come in bursts.
void MeasureSteps(std::string_view name, desktop::Application& game, const std::function<void()>& beforeFrame);

// Loading an island from the map, and the slowest frame while the bot plays all of it.
void MeasureLevel(desktop::Window& window);
// Forty characters walking on the spot in a dressed room.
void MeasureCrowd(desktop::Window& window);
// The whole game, with the hero casting his largest skills among forty enemies, some of which shoot; then the same
// with the cheaper anti-aliasing that a slow machine falls back to.
void MeasureFight(desktop::Window& window);
// That fight with many more enemies, and without drawing.
void MeasureHorde(int enemyCount);

}  // namespace bench
