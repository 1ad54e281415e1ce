/*
 * Keeps local placements and works out world ones only when asked. Setters change local values and
 * mark the subtree stale; reading refreshes the parents first, then this transform. The matrix has
 * a stale flag of its own. World setters convert into the parent's space and go through the local
 * setters.
 */
#include "engine/scene/transform.h"

#include "engine/base/placement.h"
#include "engine/scene/game_object.h"

namespace engine {

Transform* Transform::Parent() const {
    const GameObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Carrier();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Carrier();
    // The conjugate undoes a rotation only at unit length, which SetLocalRotation keeps up by
    // normalizing.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Undoes the placements from the outermost parent inwards, each in the order position, rotation,
// scale. With no parent or rotation, position x 10 and scale 2 take x 12 to 1.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    if (const Transform* parent = Carrier()) point = parent->InverseTransformPoint(point);
    const Vector3 scaled = glm::conjugate(localRotation) * (point - LocalPosition());
    // Division by a zero scale gives no usable number, so mix takes 0 on those axes.
    return glm::mix(scaled / localScale, Vector3{}, glm::equal(localScale, Vector3{}));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

// Refreshing a transform refreshes its parents too, so a fresh one never stands below a stale one.
// The early return relies on that.
void Transform::Invalidate() {
    // Nothing below a stale transform is fresh, so the walk can stop there.
    if (std::exchange(isStale, true)) return;
    for (const GameObject* child : Object().Children()) child->GetTransform().Invalidate();
}

const Transform* Transform::Carrier() const {
    const Transform* parent = Parent();
    // An identity parent has only identities above it, so the whole chain can be skipped.
    return parent && !parent->World().isIdentity ? parent : nullptr;
}

void Transform::Refresh() const {
    // Also resets isIdentity to false, which stands whenever there is a carrier.
    world = {LocalPosition(), localRotation, localScale};
    if (const Transform* parent = Carrier()) {
        world.position = parent->TransformPoint(world.position);
        world.rotation = parent->Rotation() * world.rotation;
        world.scale *= parent->WorldScale();
    } else {
        world.isIdentity = world.position == Vector3{} && localRotation == Quaternion{} && localScale == Vector3{1};
    }
    isStale = false;
    isMatrixStale = true;
}

void Transform::RefreshMatrix() const {
    // Must come first: Refresh marks the matrix stale again, and would undo the flag cleared below
    // if it ran later.
    if (isStale) Refresh();
    matrix = PlacementMatrix(LocalPosition(), localRotation, localScale);
    if (const Transform* parent = Carrier()) matrix = parent->LocalToWorld() * matrix;
    isMatrixStale = false;
}

}  // namespace engine
