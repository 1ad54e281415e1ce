/*
 * Turns the Direction of each mover into motion: physical bodies get a force or a new position,
 * and plain transforms are shifted. Both take their top speed from BaseSpeed plus AdditionalSpeed,
 * so a mover can be hurried without touching its Movable.
 */
#include "game/gameplay/movement/movement.h"

#include "engine/base/time.h"
#include "game/gameplay/movement/own_rigidbody_provider.h"

namespace game {
namespace {

// One Acceleration value serves both kinds of mover, each at its own scale.
constexpr float ForceScale = 1000;
constexpr float TransformAccelerationScale = 0.1f;

}  // namespace

using RigidbodyMovementProvider = OwnRigidbodyProvider<RigidbodyMovement>;
using TransformMovementProvider = EcsComponentWithTransformProvider<TransformMovement>;
REGISTER_COMPONENT(RigidbodyMovementProvider);
REGISTER_COMPONENT(TransformMovementProvider);

void RigidbodyMovementSystem::Run() {
    for (auto [entity, movable, movement] : movers) {
        Rigidbody& body = *movement.Rigidbody;
        movable.ActualSpeed = glm::length(body.Velocity());
        const float speed = movable.BaseSpeed + movement.AdditionalSpeed;
        // Forces do not act on a kinematic body, so it is carried at full speed with no build-up.
        if (body.IsKinematic()) {
            body.MovePosition(body.Position() + movement.Direction * speed * Time::FixedDelta);
        } else if (movable.ActualSpeed < speed) {
            // An Acceleration of 2 at a fixed step of 0.02 gives a force of 40. A body at or over
            // its speed gets none, but is not braked either.
            body.AddForce(movement.Direction * movable.Acceleration * ForceScale * Time::FixedDelta);
        }
    }
}

void TransformMovementSystem::Run() {
    const float delta = Time::Delta();
    for (auto [entity, movable, movement] : movers) {
        const float gain = movable.Acceleration * TransformAccelerationScale * delta;
        // The cap holds only for the built-up part; AdditionalSpeed is added below at once and in
        // full.
        movement.CurrentSpeed = std::min(movable.BaseSpeed, movement.CurrentSpeed + gain);
        const Vector3 step = movement.Direction * (movement.CurrentSpeed + movement.AdditionalSpeed) * delta;
        movement.Transform->SetPosition(movement.Transform->Position() + step);
    }
}

}  // namespace game
