/*
 * Keys drawn curves by the name of an easing, so the shape of a motion is held as data and not as
 * a formula.
 */
#pragma once

#include "engine/base/curve.h"
#include "engine/base/enum.h"
#include "game/data/lookup.h"
#include "game/game.h"

namespace game {

// The values after None follow the order of the list: QuadEaseOut is 1, QuadEaseIn 2 and
// ExpoEaseOut 5. A name put in the middle renumbers those behind it, up to Linear, which keeps its
// own value.
NAMED_ENUM(EasingCurveType, None = 0, QuadEaseOut, QuadEaseIn, QuadEaseInOut, QuadEaseOutIn, ExpoEaseOut, ExpoEaseIn,
           ExpoEaseInOut, ExpoEaseOutIn, CubicEaseOut, CubicEaseIn, CubicEaseInOut, CubicEaseOutIn, QuartEaseOut,
           QuartEaseIn, QuartEaseInOut, QuartEaseOutIn, QuintEaseOut, QuintEaseIn, QuintEaseInOut, QuintEaseOutIn,
           CircEaseOut, CircEaseIn, CircEaseInOut, CircEaseOutIn, SineEaseOut, SineEaseIn, SineEaseInOut, SineEaseOutIn,
           ElasticEaseOut, ElasticEaseIn, ElasticEaseInOut, ElasticEaseOutIn, BounceEaseOut, BounceEaseIn,
           BounceEaseInOut, BounceEaseOutIn, BackEaseOut, BackEaseIn, BackEaseInOut, BackEaseOutIn, Linear = 1000);

/// Drawn curves by the name of the easing that each stands for.
struct EasingCurvesData : Lookup<EasingCurveType, Curve> {};

}  // namespace game
