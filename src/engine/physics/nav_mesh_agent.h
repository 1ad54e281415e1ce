#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {

/// Walks its object to a destination in a straight line, at its own height and facing the way it goes.
class NavMeshAgent final : public Behaviour {
public:
    void SetDestination(Vector3 point);
    /// True from SetDestination until the agent has set out, in its next update.
    bool IsPathPending() const { return isPathPending; }
    /// 0 without a destination.
    float RemainingDistance() const { return glm::length(RemainingWay()); }
    Vector3 Velocity() const { return velocity; }

    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    FIELDS(speed, angularSpeed)

private:
    void Update() override;
    void OnDisable() override;

    Vector3 RemainingWay() const;

    float speed = 3.5f;
    float angularSpeed = 120;

    std::optional<Vector3> destination;
    Vector3 velocity;
    bool isPathPending = false;
};

}  // namespace engine
