#pragma once

#include <span>

#include "engine/assets/content.h"
#include "engine/base/random.h"

// The ways in which content varies a look.
namespace engine {

/// A number drawn between two bounds. In content it is `[min, max]`, or one number.
struct Spread {
    float Min = 0;
    float Max = 0;

    float Draw(RandomStream& random) const { return random.Range(Min, Max); }
};

inline void Load(const Content& from, Spread& spread) {
    const auto bounds = from.As<Vector2>();
    from.Require(bounds.x <= bounds.y, "the smaller number first");
    spread = {bounds.x, bounds.y};
}

/// One of `colors`; white when there are none.
inline Color DrawColor(std::span<const Color> colors, RandomStream& random) {
    return colors.empty() ? Color{} : colors[random.Range(0, static_cast<int>(colors.size()))];
}

/// The value at `t` along evenly spaced stops, of which the first is at 0 and the last at 1.
template <class T>
T AlongStops(const std::vector<T>& stops, float t, const T& withoutStops) {
    if (stops.empty()) return withoutStops;
    const float place = Clamp01(t) * (stops.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

}  // namespace engine
