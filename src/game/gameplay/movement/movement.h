#pragma once

#include "engine/physics/rigidbody.h"
#include "game/gameplay/movement/movable.h"

namespace game {

/// Drives a body along a direction of length 1. A zero direction drives nothing.
struct RigidbodyMovement {
    Ref<engine::Rigidbody> Rigidbody;
    Vector3 Direction;
    float AdditionalSpeed = 0;

    FIELDS(Direction, AdditionalSpeed)
};

/// Carries a transform along a direction of length 1, through whatever is in the way.
struct TransformMovement {
    Ref<engine::Transform> Transform;
    float AdditionalSpeed = 0;
    float CurrentSpeed = 0;
    Vector3 Direction;

    FIELDS(AdditionalSpeed, CurrentSpeed, Direction)
};

/// In each fixed step, pushes the bodies that are below their speed and carries the kinematic ones.
class RigidbodyMovementSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<Movable, RigidbodyMovement>> movers;
};

/// Brings transform movers up to their base speed and moves them.
class TransformMovementSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<Movable, TransformMovement>> movers;
};

}  // namespace game
