/*
 * Moves objects at a steady rate, either by setting the velocity of a body or by shifting a
 * transform directly. Both body systems share SetGroundVelocity and overwrite the ground velocity
 * at each run, so whatever slowed a body in between does not last.
 */
#include "game/gameplay/movement/linear_movement.h"

#include "engine/base/time.h"
#include "game/gameplay/movement/own_rigidbody_provider.h"

namespace game {
namespace {

void SetGroundVelocity(Rigidbody& body, Vector3 velocity) {
    // The vertical part is kept, or gravity and jumps would be cancelled at every run.
    body.SetVelocity({velocity.x, body.Velocity().y, velocity.z});
}

}  // namespace

using LinearXZVelocityProvider = OwnRigidbodyProvider<LinearXZVelocity>;
using LinearPhysicsXZVelocityProvider = OwnRigidbodyProvider<LinearPhysicsXZVelocity>;
using LinearMovementProvider = EcsComponentWithTransformProvider<LinearMovement>;
REGISTER_COMPONENT(LinearXZVelocityProvider);
REGISTER_COMPONENT(LinearPhysicsXZVelocityProvider);
REGISTER_COMPONENT(LinearMovementProvider);

void LinearXZVelocitySystem::Run() {
    for (auto [entity, mover] : movers) {
        if (!mover.IsEnabled) continue;
        const Vector3 direction(mover.DirectionX, 0, mover.DirectionZ);
        // The direction is not normalized: (1, 0, 1) at a Velocity of 2 and a modificator of 1
        // moves at about 2.83.
        SetGroundVelocity(*mover.Rigidbody, direction * mover.VelocityModificator * mover.Velocity);
    }
}

void LinearPhysicsXZVelocitySystem::Run() {
    for (auto [entity, movable, mover] : movers) {
        // Measured before the new velocity is set, and with the vertical part included.
        movable.ActualSpeed = glm::length(mover.Rigidbody->Velocity());
        SetGroundVelocity(*mover.Rigidbody, mover.Direction * movable.ResultSpeed);
    }
}

void LinearMovementSystem::Run() {
    for (auto [entity, mover] : movers) {
        const Vector3 step = mover.Direction * mover.Speed * mover.SpeedModificator * Time::Delta();
        mover.Transform->SetPosition(mover.Transform->Position() + step);
    }
}

}  // namespace game
