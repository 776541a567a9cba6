// The game's clocks. A frame is always 1/60 s, whatever the display does; times are in seconds.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

    static float Now() { return float(scaled_); }
    static float Delta() { return delta_; }
    static float UnscaledNow() { return float(PreciseUnscaledNow()); }
    static float UnscaledDelta() { return kFrameSeconds; }
    static double PreciseNow() { return scaled_; }
    static double PreciseUnscaledNow() { return double(frame_) / kFramesPerSecond; }
    // Frames since the program started; it also counts while the game is paused.
    static int64_t Frame() { return frame_; }

    // 0 pauses the game. A change is felt from the next frame on.
    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale; }

    // For the frame function.
    static void BeginFrame() {
        ++frame_;
        delta_ = scale_ * kFrameSeconds;
        scaled_ += double(scale_) / kFramesPerSecond;
    }

private:
    static inline int64_t frame_ = 0;
    static inline double scaled_ = 0;
    static inline float delta_ = kFrameSeconds;
    static inline float scale_ = 1;
};

// The date and time of day, as seconds since 1970 (UTC).
class WallClock {
public:
    static double Now();
    // Leaves the system's clock: from here on the time is `now` plus the frames that pass.
    static void Set(double now);
};

}  // namespace engine
