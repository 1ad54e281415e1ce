#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

// The world is left-handed: x right, y up, z forward. Angles are in degrees. Vectors start as zero, and quaternions
// and matrices as the identity.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace axis

/// An upright rectangle by two corners.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction = axis::Forward;

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Truncates toward zero and stops at the ends of the integer's range. Not-a-number gives 0.
template <std::integral Integer>
Integer SaturateTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// The direction of `vector`, or zero when it is too short to have one.
template <glm::length_t Size>
glm::vec<Size, float> Normalized(const glm::vec<Size, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<Size, float>(0);
}

/// Equal but for rounding error.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

/// Follows `target` like a critically damped spring that takes about `smoothTime`, and never overshoots.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// The rotation about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The inverse of Euler, each angle from 0 up to 360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns z to `forward` and keeps y as near to `up` as it can. The identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = axis::Up);

float Angle(Quaternion a, Quaternion b);
float Angle(Vector3 a, Vector3 b);
/// Along the shorter arc, with `t` clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace engine
