/*
 * Moves an object in fixed steps, keeping the simulated pose apart from the transform. BeginStep
 * takes in transform changes and sets the velocities, the simulation alters those of the driven
 * solid, and EndStep makes the new pose. Show remembers what the transform reads after writing it,
 * which lets FollowTransform tell an outside change from the body's own.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

constexpr Vector3 Gravity{0, -9.81f, 0};

// The share of velocity left after a step. It stops at 0, so strong drag halts a body instead of
// reversing it.
float Kept(float drag) {
    return std::max(0.0f, 1 - drag * Time::FixedDelta);
}

}  // namespace

REGISTER_COMPONENT(Rigidbody);

void Load(const Content& from, RigidbodyConstraints& constraints) {
    int32_t bits = 0;
    for (const Content& name : from.Items()) bits |= LoadEnum(name, EnumTable::Of<RigidbodyConstraints>());
    constraints = static_cast<RigidbodyConstraints>(bits);
}

void Rigidbody::OnLoaded(const Content& source) const {
    source.Field("mass").Require(mass > 0, "a mass above 0");
    source.Field("drag").Require(drag >= 0, "a drag of 0 or more");
    source.Field("angularDrag").Require(angularDrag >= 0, "a drag of 0 or more");
}

void Rigidbody::MovePosition(Vector3 position) {
    // Outside changes are taken in first, or the next BeginStep would put them over the new
    // position.
    FollowTransform();
    pose.position = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    FollowTransform();
    pose.rotation = glm::normalize(rotation);
}

void Rigidbody::SetMass(float newMass) {
    // Written as a negation so that NaN is refused too.
    if (!(newMass > 0)) throw std::invalid_argument("A body's mass must be above 0");
    mass = newMass;
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (std::exchange(detectCollisions, detect) == detect) return;
    for (const auto& collider : colliders) {
        if (collider) collider->UpdatePresence();
    }
}

void Rigidbody::OnCreate() {
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) collider->FindBody();
}

void Rigidbody::OnEnable() {
    Physics::TheWorld().Bodies.Add(*this);
}

void Rigidbody::OnDisable() {
    Physics::TheWorld().Bodies.Remove(*this);
    // Moves not yet shown are dropped, so the body resumes from where its transform stands.
    pose = earlier = latest = shown;
    velocity = angularVelocity = force = {};
    if (solid) solid->Drive({});
}

void Rigidbody::OnCollidersChanged() {
    const auto driven = std::ranges::find_if(colliders, [](const Ref<Collider>& collider) {
        return collider && collider->isBodyOwn && collider->solid && collider->visit != 0;
    });
    // The old solid is made immovable before the choice. If it is chosen again, the next BeginStep
    // drives it anew.
    if (solid) solid->Drive({});
    solid = driven == colliders.end() ? nullptr : (*driven)->solid.get();
}

void Rigidbody::BeginStep(float maxAngularSpeed) {
    FollowTransform();
    if (isKinematic) {
        // Moving 0.1 in a step of 0.02 seconds gives a velocity of 5. Setting the transform gives
        // none, as FollowTransform shifts latest along with pose.
        velocity = (pose.position - latest.position) / Time::FixedDelta;
        angularVelocity = {};
    } else {
        Accelerate(maxAngularSpeed);
    }
    force = {};
    if (!solid) return;
    solid->Drive({isKinematic ? 0 : mass, velocity, angularVelocity, FreeAxes(RigidbodyConstraints::FreezePositionX),
                  FreeAxes(RigidbodyConstraints::FreezeRotationX)});
}

void Rigidbody::Accelerate(float maxAngularSpeed) {
    velocity += (force / mass + (useGravity ? Gravity : Vector3{})) * Time::FixedDelta;
    velocity *= Kept(drag) * FreeAxes(RigidbodyConstraints::FreezePositionX);
    if (angularVelocity == Vector3{}) return;
    angularVelocity *= Kept(angularDrag) * FreeAxes(RigidbodyConstraints::FreezeRotationX);
    // Caps the length and keeps the direction: a spin of 10 under a limit of 7 becomes 7.
    angularVelocity = MoveTowards(Vector3{}, angularVelocity, maxAngularSpeed);
}

void Rigidbody::EndStep() {
    if (!isKinematic && solid) {
        TakeSolidMotion();
    } else if (!isKinematic) {
        pose.position += velocity * Time::FixedDelta;
    }
    // The old latest becomes earlier, which leaves Interpolate the last two poses to blend.
    earlier = std::exchange(latest, pose);
    if (interpolation == RigidbodyInterpolation::None) Show(pose);
}

void Rigidbody::TakeSolidMotion() {
    solid->Advance(Time::FixedDelta);
    const Volume& start = solid->Placed();
    Vector3 travel = solid->Center() - start.Center;
    if (FreeAxes(RigidbodyConstraints::FreezeRotationX) != Vector3{}) {
        // It has turned about the collider's centre, which need not be the object's.
        const Vector3 arm = pose.position - start.Center;
        pose.rotation = solid->Rotation();
        // The product of the rotations is this step's turn. With the centre 1 above the object,
        // arm is (0, -1, 0); a half turn about z makes it (0, 1, 0), adding (0, 2, 0) to the
        // travel.
        travel += pose.rotation * glm::conjugate(start.Rotation) * arm - arm;
    }
    pose.position += travel * FreeAxes(RigidbodyConstraints::FreezePositionX);
    velocity = solid->Velocity();
    angularVelocity = solid->AngularVelocity();
}

void Rigidbody::Interpolate(float fraction) {
    if (interpolation == RigidbodyInterpolation::None) return;
    FollowTransform();
    if (earlier == latest) return Show(latest);

    // One step's turn is small enough to blend along the chord; the transform normalises the result.
    const float side = glm::dot(earlier.rotation, latest.rotation) < 0 ? -1 : 1;
    // Opposite quaternions mean the same rotation, so side flips one where needed to blend the
    // short way round.
    Show({LerpUnclamped(earlier.position, latest.position, fraction),
          earlier.rotation * (side * (1 - fraction)) + latest.rotation * fraction});
}

void Rigidbody::FollowTransform() {
    const Transform& transform = GetTransform();
    // Position and rotation are compared apart, so setting one leaves the other gliding. Both past
    // poses move too, or the body would glide over from its old place.
    if (const Vector3 position = transform.Position(); position != shown.position) {
        pose.position = earlier.position = latest.position = shown.position = position;
    }
    if (const Quaternion rotation = transform.Rotation(); rotation != shown.rotation) {
        pose.rotation = earlier.rotation = latest.rotation = shown.rotation = rotation;
    }
}

void Rigidbody::Show(const Pose& next) {
    if (next == shown) return;
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(next.position, next.rotation);
    // Read back rather than copied from next, since the transform may hold slightly different
    // values that would pass for an outside change.
    shown = {transform.Position(), transform.Rotation()};
}

Vector3 Rigidbody::FreeAxes(RigidbodyConstraints x) const {
    // The shift picks the axis: FreezeRotationX is 8, and 8 << 1 is 16, FreezeRotationY.
    const auto isFree = [&](int axis) { return (static_cast<int>(constraints) & static_cast<int>(x) << axis) == 0; };
    return {isFree(0), isFree(1), isFree(2)};
}

}  // namespace engine
