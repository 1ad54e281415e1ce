#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/assets/project_settings.h"
#include "engine/base/current.h"
#include "engine/base/math.h"
#include "engine/physics/fwd.h"

namespace engine {

/// Where a ray enters a collider.
struct RaycastHit {
    engine::Collider* Collider = nullptr;
    Vector3 Point;
    float Distance = 0;
};

/// The bodies and colliders of all loaded scenes. Queries find triggers and solids alike and allocate nothing; the
/// colliders that they return are good until the end of the frame.
class Physics : public Current<Physics> {
public:
    Physics();
    ~Physics();

    /// The nearest hit. A collider that the ray starts in is not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    /// Fills `buffer` as far as it goes and returns the filled part. What has moved since the last step may still be
    /// found where it was then.
    static std::span<Collider*> OverlapSphere(Vector3 center, float radius, std::span<Collider*> buffer,
                                              LayerMask layers);

    /// In radians a second, for every body.
    static float DefaultMaxAngularSpeed() { return Instance().maxAngularSpeed; }
    static void SetDefaultMaxAngularSpeed(float speed) { Instance().maxAngularSpeed = speed; }

    /// Moves the bodies by one fixed step, then tells the contact listeners.
    void Step();
    /// Places the transforms of interpolated bodies for this frame.
    void Interpolate();

private:
    friend class Collider;
    friend class ContactListener;
    friend class ContactTracker;
    friend class Rigidbody;

    struct World;
    static World& TheWorld() { return *Instance().world; }

    std::unique_ptr<World> world;
    float maxAngularSpeed = 7;
};

}  // namespace engine
