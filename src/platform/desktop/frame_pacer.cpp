#include "platform/desktop/frame_pacer.h"

#include <thread>

namespace platform {

double FramePacer::AwaitFrame(int framesPerSecond) {
    constexpr int UsualRate = 60;
    const auto period = Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : UsualRate);

    // Counting from when the last frame was due keeps oversleeping from adding up; lost time is not made up for.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const auto previous = std::exchange(last, Clock::now());
    return std::chrono::duration<double>(last - previous).count();
}

}  // namespace platform
