// The game's clocks. A frame is always 1/60 s, whatever the display does; times are in seconds.
#pragma once

#include <cstdint>
#include <utility>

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

    // 0 while a pause is held, the set scale otherwise. A change is felt from the next frame on.
    static float Scale() { return pauses_ > 0 ? 0 : scale_; }
    static void SetScale(float scale) { scale_ = scale; }
    static bool IsPaused() { return pauses_ > 0; }

    // For the frame function.
    static void BeginFrame() {
        ++frame_;
        delta_ = Scale() * kFrameSeconds;
        scaled_ += double(Scale()) / kFramesPerSecond;
    }

private:
    friend class Pause;

    static inline int64_t frame_ = 0;
    static inline double scaled_ = 0;
    static inline float delta_ = kFrameSeconds;
    static inline float scale_ = 1;
    static inline int pauses_ = 0;
};

// One reason for the game's time to stand still, such as a page or an ad. Time runs only while no pause is held, so
// whoever lets go of theirs cannot start the clock behind somebody else's. Holding twice is holding once, and a pause
// ends with its holder.
class Pause {
public:
    Pause() = default;
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    ~Pause() { Release(); }

    void Hold() {
        if (!std::exchange(isHeld_, true)) ++Time::pauses_;
    }
    void Release() {
        if (std::exchange(isHeld_, false)) --Time::pauses_;
    }
    void Set(bool isHeld) { isHeld ? Hold() : Release(); }
    bool IsHeld() const { return isHeld_; }

private:
    bool isHeld_ = false;
};

// The date and time of day, as seconds since 1970 (UTC).
class WallClock {
public:
    static double Now();
    // Leaves the system's clock: from here on the time is `now` plus the frames that pass.
    static void Set(double now);
};

}  // namespace engine
