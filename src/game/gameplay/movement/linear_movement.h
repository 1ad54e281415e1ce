#pragma once

#include "engine/physics/rigidbody.h"
#include "game/gameplay/movement/movable.h"

// Steady motions. Of their systems, a level runs only LinearXZVelocitySystem.
namespace game {

struct LinearXZVelocity {
    Ref<engine::Rigidbody> Rigidbody;
    bool IsEnabled = false;
    float Velocity = 0;
    float VelocityModificator = 0;
    float DirectionX = 0;
    float DirectionZ = 0;

    FIELDS(IsEnabled, Velocity, VelocityModificator, DirectionX, DirectionZ)
};

struct LinearPhysicsXZVelocity {
    Ref<engine::Rigidbody> Rigidbody;
    Vector3 Direction;

    FIELDS(Direction)
};

struct LinearMovement {
    Ref<engine::Transform> Transform;
    float Speed = 0;
    float SpeedModificator = 0;
    Vector3 Direction;

    FIELDS(Speed, SpeedModificator, Direction)
};

/// Holds bodies at their authored velocity over the ground, and lets them rise and fall.
class LinearXZVelocitySystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<LinearXZVelocity>> movers;
};

/// The same at the speed of their Movable.
class LinearPhysicsXZVelocitySystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<Movable, LinearPhysicsXZVelocity>> movers;
};

/// Slides transforms in a straight line.
class LinearMovementSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<LinearMovement>> movers;
};

}  // namespace game
