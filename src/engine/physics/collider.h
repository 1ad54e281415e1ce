#pragma once

#include <memory>
#include <optional>

#include "engine/assets/project_settings.h"
#include "engine/assets/resources.h"
#include "engine/physics/fwd.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/volume.h"
#include "engine/scene/game_object.h"

namespace engine {

class Solid;

NAMED_ENUM(CapsuleDirection, X, Y, Z);

/// A shape that rays and overlaps find. A solid one also stops bodies; a trigger only reports what it touches, and
/// costs the simulation nothing. It follows its transform, with or without a Rigidbody.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    /// The body on its object or the nearest above; null when there is none.
    Rigidbody* AttachedRigidbody() const;
    Volume WorldVolume() const;

    /// For the game to remember what the collider stands for. Physics does not read it.
    Ref<Component> Tag;

    FIELDS(isTrigger, center, layer, material)

protected:
    /// Says that the size has changed.
    void Reshape();

private:
    friend class ContactTracker;
    friend class Rigidbody;
    template <class T>
    friend class MemberList;

    /// Its size at that scale, about the origin.
    virtual Volume Shape(Vector3 scale) const = 0;

    void OnCreate() final { FindBody(); }
    void OnEnable() final { UpdatePresence(); }
    void OnDisable() final { UpdatePresence(); }

    void FindBody();
    void UpdatePresence();
    void Enter();
    void Leave();
    /// The body on its own object.
    Rigidbody* OwnBody() const { return isBodyOwn ? AttachedRigidbody() : nullptr; }

    bool isTrigger = false;
    Vector3 center;
    /// In place of its object's, so that one object can be solid on one layer and a trigger on another.
    std::optional<Layer> layer;
    Asset<PhysicsMaterial> material;

    Ref<Rigidbody> body;
    bool isBodyOwn = false;
    std::unique_ptr<Solid> solid;
    /// Numbers this stay in the world, so that a pooled object comes back a stranger; 0 while it is out.
    uint64_t visit = 0;
    int visitLayer = 0;
    size_t listIndex = 0;
};

/// A ball, which grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }

    FIELDS_WITH_BASE(Collider, radius)
    void OnLoaded(const Content& source) const;

private:
    Volume Shape(Vector3 scale) const override;

    float radius = 0.5f;
};

/// A rod with round ends. Its height includes them, so it is a ball once its radius is half of that.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

    FIELDS_WITH_BASE(Collider, radius, height, direction)
    void OnLoaded(const Content& source) const;

private:
    Volume Shape(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;
    CapsuleDirection direction = CapsuleDirection::Y;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    FIELDS_WITH_BASE(Collider, size)
    void OnLoaded(const Content& source) const;

private:
    Volume Shape(Vector3 scale) const override;

    Vector3 size{1};
};

}  // namespace engine
