/*
 * Computes steps towards a target, angles and rotations. Angles come in and go out in degrees and
 * become radians only around the trigonometry. The functions keep no state, so SmoothDamp's caller
 * must hold on to the velocity between calls.
 */
#include "engine/base/math.h"

namespace engine {
namespace {

float WrapDegrees(float degrees) {
    const float wrapped = degrees - std::floor(degrees / 360) * 360;
    // For -1e-6 the sum above rounds to 360 itself, so the top of the range is folded to 0.
    return wrapped > 359.9999f ? 0 : wrapped;
}

}  // namespace

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 10 to 350 the wrapped turn is 340, which is shorter as -20.
    return turn > 180 ? turn - 360 : turn;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vector3 offset = current - target;
    // The spring's motion is solved exactly over the step, not summed up, so a long deltaTime
    // stays stable.
    const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vector3 nextOffset = (offset + drift) * decay;
    // The step has carried past the target, so it stops there instead of swinging back.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return target + nextOffset;
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, axis::Up) * glm::angleAxis(radians.x, axis::Right) *
           glm::angleAxis(radians.z, axis::Forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 forward = axes[2];
    // The cosine of the x angle, never negative, so x comes out within 90 degrees of level: (100,
    // 0, 0) reads back as the same rotation, (80, 180, 180).
    const float level = std::hypot(forward.x, forward.z);
    Vector3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same line: y takes it all.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vector3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3{} ? Quaternion{} : glm::angleAxis(glm::radians(degrees), direction);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3{}) x = std::abs(z.y) > 0.9f ? axis::Right : Normalized(glm::cross(axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle. A quaternion and its negative are one
    // rotation, hence abs; min keeps rounding from giving acos more than 1.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

float Angle(Vector3 a, Vector3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // At 90 degrees apart, a limit of 30 gives t = 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
