#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/physics/fwd.h"
#include "engine/scene/game_object.h"

namespace engine {

class Solid;

/// With Interpolate, the transform glides between the last two fixed steps instead of jumping with each.
NAMED_ENUM(RigidbodyInterpolation, None, Interpolate);

/// The world axes along and about which nothing moves a dynamic body. In content, a list of these names.
NAMED_ENUM(RigidbodyConstraints, None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePositionZ = 4,
           FreezePosition = 7, FreezeRotationX = 8, FreezeRotationY = 16, FreezeRotationZ = 32, FreezeRotation = 56,
           FreezeAll = 63);

void Load(const Content& from, RigidbodyConstraints& constraints);

/// Moves its object in the fixed steps: by forces and contacts, or only as it is told while it is kinematic. It is
/// pushed about through the first solid collider on its own object. Setting the transform puts the body there.
class Rigidbody final : public Component {
public:
    /// Where the simulation has it, which an interpolated transform trails by up to a step.
    Vector3 Position() const {
        const Vector3 placed = GetTransform().Position();
        return placed == shown.position ? pose.position : placed;
    }
    Quaternion Rotation() const {
        const Quaternion placed = GetTransform().Rotation();
        return placed == shown.rotation ? pose.rotation : placed;
    }
    /// The transform follows with the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// A kinematic body's is that of its last MovePosition. A body comes to rest when it is deactivated.
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 newVelocity) { velocity = newVelocity; }
    /// Acts throughout the next step.
    void AddForce(Vector3 added) { force += added; }

    float Mass() const { return mass; }
    void SetMass(float newMass);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic) { isKinematic = kinematic; }
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool use) { useGravity = use; }
    RigidbodyInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation = mode; }
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints frozen) { constraints = frozen; }
    /// While this is off, the colliders at and below its object meet nothing and no query finds them.
    bool DetectsCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool detect);

    FIELDS(mass, drag, angularDrag, useGravity, isKinematic, detectCollisions, interpolation, constraints)
    void OnLoaded(const Content& source) const;

private:
    friend class Collider;
    friend class Physics;
    template <class T>
    friend class MemberList;

    struct Pose {
        Vector3 position;
        Quaternion rotation;

        bool operator==(const Pose&) const = default;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Looks for the solid to drive.
    void OnCollidersChanged();

    void BeginStep(float maxAngularSpeed);
    void EndStep();
    void Interpolate(float fraction);
    void Accelerate(float maxAngularSpeed);
    void TakeSolidMotion();
    /// Takes over whatever has been done to the transform since Show.
    void FollowTransform();
    void Show(const Pose& next);
    /// 1 for each free axis and 0 for each frozen one, from the constraint for x on.
    Vector3 FreeAxes(RigidbodyConstraints x) const;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Pose pose;
    /// The poses after the last two steps.
    Pose earlier;
    Pose latest;
    /// What the transform read when this last looked.
    Pose shown;
    Vector3 velocity;
    /// In radians a second.
    Vector3 angularVelocity;
    Vector3 force;

    /// The one that it drives; null while it has none in the world.
    Solid* solid = nullptr;
    std::vector<Ref<Collider>> colliders;
    size_t listIndex = 0;
};

}  // namespace engine
