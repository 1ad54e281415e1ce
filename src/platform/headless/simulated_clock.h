#pragma once

#include "engine/base/time.h"

namespace platform {

/// A wall clock that moves only when it is told to. Its local time is UTC unless it is given an offset.
struct SimulatedClock final : engine::WallClock {
    engine::DateTime UtcNow() const override { return Now; }
    engine::TimeSpan UtcOffset() const override { return Offset; }

    engine::DateTime Now;
    engine::TimeSpan Offset{};
};

}  // namespace platform
