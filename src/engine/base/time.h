#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/current.h"

namespace engine {

/// A span of wall-clock time in steps of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A moment on the wall clock: UTC, unless its name says local.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The device's calendar clock, which the player may set to anything at any time.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan UtcOffset() const = 0;
};

/// The clocks of the frame loop, in seconds. They stand still within a frame.
class Time : public Current<Time> {
public:
    static constexpr float FixedDelta = 0.02f;
    static constexpr float MaxDelta = 1.0f / 3;

    explicit Time(const WallClock& wallClock) : wallClock(wallClock) {}

    /// This frame's scaled step; inside a fixed step, FixedDelta.
    static float Delta() { return Instance().isInFixedStep ? FixedDelta : Instance().delta; }
    static float UnscaledDelta() { return Instance().unscaledDelta; }
    /// Scaled time since the start.
    static double Now() { return Instance().now; }
    /// Real time since the start, whatever the scale and however long a frame took.
    static double Unscaled() { return Instance().unscaled; }
    static int64_t FrameCount() { return Instance().frameCount; }
    /// How far this frame is from the last fixed step to the next, from 0 to 1.
    static float FixedStepFraction() { return static_cast<float>(Instance().unstepped / FixedDelta); }

    static void SetScale(float scale) { Instance().scale = scale; }
    static int TargetFrameRate() { return Instance().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Instance().targetFrameRate = rate; }

    static DateTime UtcNow() { return Instance().wallClock.UtcNow(); }
    static DateTime LocalNow() { return UtcNow() + Instance().wallClock.UtcOffset(); }

    void BeginFrame(double realSeconds);
    /// True when another fixed step is due in this frame, which then counts as begun.
    bool NextFixedStep();

private:
    const WallClock& wallClock;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaled = 0;
    double unstepped = 0;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool isInFixedStep = false;
};

}  // namespace engine
