/*
 * Makes the tweens that move, turn, scale or hop a transform, with the transform as both owner and
 * target. Position and scale are plain property tweens; turns and jumps bring their own tracks,
 * which read the start value in Begin and write a blend in Apply.
 */
#include "engine/tween/transform_tweens.h"

namespace engine {
namespace {

// Takes the accessors as template arguments, so world and local rotation share one track.
template <auto Get, auto Set>
class RotationTrack final : public TweenTrack {
public:
    RotationTrack(Transform& transform, Vector3 toDegrees) : transform(transform), to(Euler(toDegrees)) {}

    void Begin() override { from = (transform.*Get)(); }
    // From 0 to 350 degrees about one axis this turns back by 10.
    void Apply(float progress) override { (transform.*Set)(glm::slerp(from, to, progress)); }

private:
    Transform& transform;
    Quaternion from;
    Quaternion to;
};

class JumpTrack final : public TweenTrack {
public:
    JumpTrack(Transform& transform, Vector3 to, float power, int jumps)
        : transform(transform), to(to), power(power), jumps(static_cast<float>(std::max(jumps, 1))) {}

    void Begin() override { from = transform.Position(); }
    void Apply(float progress) override {
        // Clamped so that an overshooting ease starts no extra hop. With two jumps, a progress of
        // 0.25 gives 0.5, the top of the first; at 1 it gives 0, so the jump lands exactly.
        const float hop = glm::fract(Clamp01(progress) * jumps);
        // The parabola 4h(1 - h) peaks at 1 halfway, so each hop rises by exactly `power`.
        transform.SetPosition(glm::mix(from, to, progress) + axis::Up * (4 * power * hop * (1 - hop)));
    }

private:
    Transform& transform;
    Vector3 from;
    Vector3 to;
    float power;
    float jumps;
};

}  // namespace

Tween TweenPosition(Transform& transform, Vector3 to, float duration) {
    return TweenProperty(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween TweenRotation(Transform& transform, Vector3 toDegrees, float duration) {
    using Track = RotationTrack<&Transform::Rotation, &Transform::SetRotation>;
    return {transform, std::make_unique<Track>(transform, toDegrees), duration, &transform};
}

Tween TweenLocalRotation(Transform& transform, Vector3 toDegrees, float duration) {
    using Track = RotationTrack<&Transform::LocalRotation, &Transform::SetLocalRotation>;
    return {transform, std::make_unique<Track>(transform, toDegrees), duration, &transform};
}

Tween TweenScale(Transform& transform, Vector3 to, float duration) {
    return TweenProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween TweenScale(Transform& transform, float to, float duration) {
    return TweenScale(transform, Vector3(to), duration);
}

Tween TweenJump(Transform& transform, Vector3 to, float power, int jumps, float duration) {
    auto track = std::make_unique<JumpTrack>(transform, to, power, jumps);
    // Replaces the out-quad default, which would make the first hops quicker than the last.
    return Tween(transform, std::move(track), duration, &transform).SetEase(Ease::Linear);
}

}  // namespace engine
