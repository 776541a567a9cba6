// Fits game frames of 1/60 s to whatever the display does. A slow display gets a few frames for each picture; time
// beyond that is dropped, so a stall never becomes a jump.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace desktop {

class FramePacer {
public:
    static constexpr int kMostFramesPerPicture = 4;

    // How many frames to run, after so many real seconds since the last call.
    int FramesDue(double seconds) {
        double frames = seconds * engine::Time::kFramesPerSecond;
        // A 60 Hz display's jitter would otherwise give no frame for one picture and two for the next.
        if (std::abs(frames - 1) < kJitter) frames = 1;
        owed_ = std::min(owed_ + frames, double(kMostFramesPerPicture));
        const int due = int(owed_);
        owed_ -= due;
        if (due > 0) lateShare_ += ((due > 1 ? 1 : 0) - lateShare_) / kPicturesRemembered;
        return due;
    }

    double SecondsToNextFrame() const { return (1 - owed_) / engine::Time::kFramesPerSecond; }
    // Many of the pictures of the last seconds took longer than a frame. One stall does not count for much.
    bool IsFallingBehind() const { return lateShare_ > kMostLateShare; }

private:
    static constexpr double kJitter = 0.1;
    static constexpr double kPicturesRemembered = 180;
    static constexpr double kMostLateShare = 0.15;

    double owed_ = 0;
    double lateShare_ = 0;
};

}  // namespace desktop
