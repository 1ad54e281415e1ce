/*
 * Moves the object a step nearer its destination in each Update, measuring the way afresh from
 * where the object now stands. SetDestination only stores the point.
 */
#include "engine/physics/nav_mesh_agent.h"

#include "engine/base/time.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::SetDestination(Vector3 point) {
    destination = point;
    isPathPending = true;
}

void NavMeshAgent::Update() {
    isPathPending = false;
    const float delta = Time::Delta();
    if (delta <= 0) return;

    const Vector3 step = MoveTowards(Vector3{}, RemainingWay(), speed * delta);
    velocity = step / delta;
    // The velocity is already zeroed here; a zero step has no direction to face.
    if (step == Vector3{}) return;

    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(transform.Position() + step,
                                     RotateTowards(transform.Rotation(), LookRotation(velocity), angularSpeed * delta));
}

void NavMeshAgent::OnDisable() {
    destination.reset();
    velocity = {};
    isPathPending = false;
}

Vector3 NavMeshAgent::RemainingWay() const {
    // Height is masked out, so an agent straight above its destination has arrived.
    return destination ? (*destination - GetTransform().Position()) * Vector3(1, 0, 1) : Vector3{};
}

}  // namespace engine
