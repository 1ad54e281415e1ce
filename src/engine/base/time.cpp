/*
 * Advances the frame clocks and hands out the scaled time in fixed steps.
 */
#include "engine/base/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    ++frameCount;
    unscaledDelta = static_cast<float>(realSeconds);
    unscaled += realSeconds;
    delta = std::min(unscaledDelta, MaxDelta) * scale;
    now += delta;
    unstepped += delta;
}

// Call until false, which also returns Delta to the frame's step.
bool Time::NextFixedStep() {
    isInFixedStep = unstepped >= FixedDelta;
    if (isInFixedStep) unstepped -= FixedDelta;
    return isInFixedStep;
}

}  // namespace engine
