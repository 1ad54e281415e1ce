/*
 * Adds one small turn to the current rotation at each run, for transforms and for bodies. The
 * angle does not depend on frame time, so speeds hold only when run once per fixed step.
 */
#include "game/gameplay/movement/linear_rotation.h"

#include "engine/base/time.h"
#include "game/gameplay/movement/own_rigidbody_provider.h"

namespace game {
namespace {

constexpr float DegreesPerStep = 100 * Time::FixedDelta;

}  // namespace

using LinearRotationProvider = EcsComponentWithTransformProvider<LinearRotation>;
using LinearRigidbodyRotationProvider = OwnRigidbodyProvider<LinearRigidbodyRotation>;
REGISTER_COMPONENT(LinearRotationProvider);
REGISTER_COMPONENT(LinearRigidbodyRotationProvider);

void LinearRotationSystem::Run() {
    for (auto [entity, spinner] : spinners) {
        const Quaternion turn = AngleAxis(spinner.Speed * DegreesPerStep, spinner.Axis);
        // Multiplying on the right applies the turn in the object's own axes.
        spinner.Transform->SetLocalRotation(spinner.Transform->LocalRotation() * turn);
    }
}

void LinearRigidbodyRotationSystem::Run() {
    for (auto [entity, spinner] : spinners) {
        if (!spinner.IsEnabled) continue;
        Rigidbody& body = *spinner.Rigidbody;
        // Axis serves as three Euler angles here, so its length scales the turn.
        body.MoveRotation(body.Rotation() * Euler(spinner.Axis * spinner.Speed * DegreesPerStep));
    }
}

}  // namespace game
