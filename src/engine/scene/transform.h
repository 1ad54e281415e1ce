#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Where an object stands: a placement relative to its parent, from which the one in the world follows on demand.
class Transform : public Component {
public:
    /// Null for a root.
    Transform* Parent() const;

    virtual Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return World().position; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// The product of the scales up to the root; exact unless a stretched parent has a turned child.
    Vector3 WorldScale() const { return World().scale; }

    Vector3 Right() const { return Rotation() * axis::Right; }
    Vector3 Up() const { return Rotation() * axis::Up; }
    Vector3 Forward() const { return Rotation() * axis::Forward; }

    const Matrix4& LocalToWorld() const {
        if (isStale || isMatrixStale) RefreshMatrix();
        return matrix;
    }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const;

    /// Turns about its own axes.
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation * Euler(eulerDegrees)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

protected:
    /// Says that LocalPosition() has changed, for this and so for everything below it.
    void Invalidate();

    /// After the object has got another parent, before its placement is restored.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;

    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
        /// Whether it and all above it leave things as they are, like the objects that only hold a pool or a level.
        bool isIdentity = false;
    };

    const Placement& World() const {
        if (isStale) Refresh();
        return world;
    }
    /// The parent, unless it makes no difference.
    const Transform* Carrier() const;
    void Refresh() const;
    void RefreshMatrix() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable bool isStale = true;
    mutable bool isMatrixStale = true;
    mutable Placement world;
    /// Worked out apart from the rest, because little but drawing asks for it.
    mutable Matrix4 matrix;
};

}  // namespace engine
