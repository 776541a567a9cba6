#include "bench/measure.h"
#include "engine/core/log.h"

int main() {
    std::string problem;
    const std::unique_ptr<desktop::Window> window = desktop::Window::OpenOffscreen({540, 960}, problem);
    if (!window) {
        engine::LogError("{}", problem);
        return 1;
    }
    bench::MeasureHorde(100);
    bench::MeasureHorde(400);
    bench::MeasureCrowd(*window);
    bench::MeasureFight(*window);
    return 0;
}
