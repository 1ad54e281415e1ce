#pragma once

#include <chrono>

namespace platform {

/// Holds the frame loop to a rate, whether or not the display does so too.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one. A rate that is not positive
    /// stands for the usual one.
    double AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

}  // namespace platform
