#pragma once

#include "engine/base/enum.h"

namespace engine {

// clang-format off
NAMED_ENUM(Ease, Linear,
           InSine, OutSine, InOutSine,
           InQuad, OutQuad, InOutQuad,
           InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart,
           InQuint, OutQuint, InOutQuint,
           InExpo, OutExpo, InOutExpo,
           InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic,
           InBack, OutBack, InOutBack,
           InBounce, OutBounce, InOutBounce);
// clang-format on

/// The progress when the fraction `t` of the time has passed: exactly 0 and 1 at the ends. In between, the elastic
/// and back eases overshoot.
float Evaluate(Ease ease, float t);

}  // namespace engine
