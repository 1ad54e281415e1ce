#pragma once

#include "engine/physics/rigidbody.h"
#include "game/gameplay/movement/movable.h"

// Steady spins. No level runs their systems.
namespace game {

/// Speed is in hundreds of degrees a second, here and below.
struct LinearRotation {
    Ref<engine::Transform> Transform;
    Vector3 Axis;
    float Speed = 0;

    FIELDS(Axis, Speed)
};

struct LinearRigidbodyRotation {
    Ref<engine::Rigidbody> Rigidbody;
    bool IsEnabled = false;
    Vector3 Axis;
    float Speed = 0;

    FIELDS(IsEnabled, Axis, Speed)
};

/// Spins transforms about an axis of their own, by one fixed step at each run.
class LinearRotationSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<LinearRotation>> spinners;
};

/// Spins bodies about their own axes, by one fixed step at each run.
class LinearRigidbodyRotationSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<LinearRigidbodyRotation>> spinners;
};

}  // namespace game
