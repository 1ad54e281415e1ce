#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

// Each of these is owned by its transform, unless it is given another owner.
namespace engine {

Tween TweenPosition(Transform& transform, Vector3 to, float duration);

/// To Euler angles, by the shortest turn.
Tween TweenRotation(Transform& transform, Vector3 toDegrees, float duration);
Tween TweenLocalRotation(Transform& transform, Vector3 toDegrees, float duration);

Tween TweenScale(Transform& transform, Vector3 to, float duration);
Tween TweenScale(Transform& transform, float to, float duration);

/// Hops to a place in the world, each hop rising `power` above the straight way. Its ease starts as linear.
Tween TweenJump(Transform& transform, Vector3 to, float power, int jumps, float duration);

}  // namespace engine
