#pragma once

#include <btBulletDynamicsCommon.h>

#include <variant>

#include "engine/assets/project_settings.h"
#include "engine/physics/fwd.h"
#include "engine/physics/volume.h"

namespace engine {

class Simulation;

/// A solid collider's stand-in within the simulation. It is immovable unless a body drives it.
class Solid {
public:
    /// How a body means to move in the coming step.
    struct Motion {
        /// 0 for one that nothing deflects.
        float Mass = 0;
        Vector3 Velocity;
        Vector3 AngularVelocity;
        Vector3 FreePosition;
        Vector3 FreeRotation;
    };

    Solid(Simulation& simulation, Collider& collider, const PhysicsMaterial& material);
    ~Solid();
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static const Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }

    void Enter(int layer, LayerMask met);
    void Leave();
    /// Takes the collider's present place and size.
    void Place();
    void Drive(const Motion& motion);
    /// Moves on at the velocities that its contacts have left it.
    void Advance(float seconds);

    Collider& Source() const { return collider; }
    bool SharesBodyWith(const Solid& other) const { return attachedTo && attachedTo == other.attachedTo; }
    /// Where it was placed, and what the step has made of that.
    const Volume& Placed() const { return placed; }
    Vector3 Center() const;
    Quaternion Rotation() const;
    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;

    /// Whether a listener wants to know what it touches.
    bool IsHeard = false;

private:
    template <class T>
    friend class MemberList;

    bool CanTurn() const { return !body.getAngularFactor().isZero(); }
    void BuildShape();
    void SetMass(float newMass);

    Simulation& simulation;
    Collider& collider;
    const Rigidbody* attachedTo = nullptr;
    const bool isBox;
    Volume placed;
    float mass = 0;
    /// Held in place, so that growing and shrinking allocate nothing.
    std::variant<std::monostate, btBoxShape, btCapsuleShape, btCapsuleShapeX, btCapsuleShapeZ> shape;
    btRigidBody body{0, nullptr, nullptr};
    size_t listIndex = 0;
};

}  // namespace engine
