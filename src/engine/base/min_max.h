#pragma once

#include "engine/assets/content.h"
#include "engine/base/curve.h"
#include "engine/base/random.h"

namespace engine {

/// An authored range. In content it is `[min, max]` or `{min: ..., max: ...}`.
template <class T>
struct MinMax {
    T min{};
    T max{};

    /// `t` is clamped to 0..1. Integers are truncated toward zero.
    T Lerp(float t) const {
        if constexpr (std::same_as<T, int>) {
            return SaturateTo<int>(engine::Lerp(static_cast<float>(min), static_cast<float>(max), t));
        } else if constexpr (std::same_as<T, Color32>) {
            return Color32::From(engine::Lerp(min.ToColor(), max.ToColor(), t));
        } else {
            return engine::Lerp(min, max, t);
        }
    }

    /// An integer is never `max`; a float may be. The components of a vector are drawn one by one.
    T Random() const {
        if constexpr (std::same_as<T, Vector3>) {
            return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
        } else {
            return Random::Range(min, max);
        }
    }
};

using MinMaxInt = MinMax<int>;
using MinMaxFloat = MinMax<float>;
using MinMaxVector2 = MinMax<Vector2>;
using MinMaxVector2Int = MinMax<Vector2Int>;
using MinMaxVector3 = MinMax<Vector3>;
using MinMaxColor32 = MinMax<Color32>;
using MinMaxColor = MinMax<Color>;

template <class T>
void Load(const Content& from, MinMax<T>& range) {
    if (from.IsMap()) {
        FieldReader read(from);
        read("min", range.min);
        read("max", range.max);
        read.RefuseUnknownKeys();
    } else {
        const auto [min, max] = from.As<std::array<T, 2>>();
        range = {min, max};
    }
}

/// A range of floats that is crossed along a curve.
struct MinMaxFloatCurveValue {
    float min = 0;
    float max = 0;
    Curve curve;
    FIELDS(min, max, curve)

    float Lerp(float t) const { return engine::Lerp(min, max, curve.Evaluate(t)); }
};

/// A range of integers that is crossed along a curve, rounding down.
struct MinMaxIntCurveValue {
    int min = 0;
    int max = 0;
    int roundValue = 0;
    Curve curve;
    FIELDS(min, max, roundValue, curve)

    int Lerp(float t) const {
        const float between = engine::Lerp(static_cast<float>(min), static_cast<float>(max), curve.Evaluate(t));
        return SaturateTo<int>(std::floor(between));
    }
};

}  // namespace engine
