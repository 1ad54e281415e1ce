/*
 * Keeps a Bullet body in line with a collider. Place copies the collider's volume into it, Drive
 * sets its mass, velocities and free axes, and Advance moves it at the velocities the solver
 * leaves. A mass of 0 makes it kinematic. The body points to the shape held here, so the two are
 * replaced together.
 */
#include "engine/physics/solid.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// An object may be scaled to nothing, but a shape without size has no inertia to divide by.
constexpr float SmallestSize = 0.01f;

}  // namespace

Solid::Solid(Simulation& simulation, Collider& collider, const PhysicsMaterial& material)
    : simulation(simulation), collider(collider), isBox(dynamic_cast<BoxCollider*>(&collider)) {
    body.setUserPointer(this);
    body.setActivationState(DISABLE_DEACTIVATION);
    // Bullet multiplies the values of the two that meet.
    body.setFriction(std::sqrt(material.friction));
    body.setRestitution(std::sqrt(material.bounciness));
    // SetMass needs a shape, and Place builds one only when the size changes, so the first is made
    // here.
    BuildShape();
}

Solid::~Solid() {
    // The world keeps a pointer to the body, which must not outlive it.
    Leave();
}

void Solid::Enter(int layer, LayerMask met) {
    attachedTo = collider.AttachedRigidbody();
    // Place, shape and flags are set before the world files the body. Layer 3 becomes group bit 8.
    Place();
    Drive({});
    simulation.Add(body, static_cast<int>(1u << layer), static_cast<int>(met.Bits));
}

void Solid::Leave() {
    if (body.isInWorld()) simulation.Remove(body);
}

void Solid::Place() {
    const Volume before = std::exchange(placed, collider.WorldVolume());
    if (placed.HalfSize != before.HalfSize || placed.Radius != before.Radius) BuildShape();
    body.setWorldTransform(FrameOf(placed));
    // The world-space inertia depends on the rotation, so this follows the new transform.
    if (CanTurn()) body.updateInertiaTensor();
}

void Solid::Drive(const Motion& motion) {
    if (motion.Mass != mass) SetMass(motion.Mass);
    body.setLinearFactor(ToBullet(motion.FreePosition));
    body.setAngularFactor(ToBullet(motion.FreeRotation));
    body.setLinearVelocity(ToBullet(motion.Velocity));
    body.setAngularVelocity(ToBullet(motion.AngularVelocity));
}

void Solid::Advance(float seconds) {
    btTransform& frame = body.getWorldTransform();
    if (CanTurn()) {
        // The start is copied because the result is written over the same frame.
        btTransformUtil::integrateTransform(btTransform(frame), body.getLinearVelocity(), body.getAngularVelocity(),
                                            seconds, frame);
    } else {
        frame.getOrigin() += body.getLinearVelocity() * seconds;
    }
}

Vector3 Solid::Center() const {
    return FromBullet(body.getCenterOfMassPosition());
}

Quaternion Solid::Rotation() const {
    return FromBullet(body.getOrientation());
}

Vector3 Solid::Velocity() const {
    return FromBullet(body.getLinearVelocity());
}

Vector3 Solid::AngularVelocity() const {
    return FromBullet(body.getAngularVelocity());
}

void Solid::BuildShape() {
    const Vector3 half = placed.HalfSize;
    const float radius = std::max(placed.Radius, SmallestSize);
    if (isBox) {
        body.setCollisionShape(&shape.emplace<btBoxShape>(ToBullet(glm::max(half, SmallestSize))));
    } else if (half.x > 0) {
        // Half sizes measure the straight part from its middle, while Bullet wants its full
        // length: 0.5 becomes 1. With no half size at all, the last branch makes a capsule of no
        // height, which is a ball.
        body.setCollisionShape(&shape.emplace<btCapsuleShapeX>(radius, 2 * half.x));
    } else if (half.z > 0) {
        body.setCollisionShape(&shape.emplace<btCapsuleShapeZ>(radius, 2 * half.z));
    } else {
        body.setCollisionShape(&shape.emplace<btCapsuleShape>(radius, 2 * half.y));
    }
    // Inertia depends on the shape, so it is worked out again even though the mass is the same.
    SetMass(mass);
}

void Solid::SetMass(float newMass) {
    mass = newMass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // Never static, so that it can change sides without leaving the world.
    body.setCollisionFlags(mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
}

}  // namespace engine
