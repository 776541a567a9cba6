/*
 * Follows the system's clock until a time is set, and from then on counts unscaled frames from
 * that time, also through a pause.
 */
#include "engine/core/time.h"

#include <chrono>
#include <optional>

namespace engine {
namespace {
// Set(1000) at frame 120 stores 998, so 60 frames later Now gives 998 + 3 = 1001.
std::optional<double> timeAtFrameZero;
}

double WallClock::Now() {
    if (timeAtFrameZero) return *timeAtFrameZero + Time::PreciseUnscaledNow();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::Set(double now) {
    timeAtFrameZero = now - Time::PreciseUnscaledNow();
}

}  // namespace engine
