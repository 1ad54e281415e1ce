/*
 * Runs the fixed step and answers queries from the lists and per-layer grids in World. Step has
 * the bodies set their velocities, lets the simulation change them, and has the bodies take the
 * result before contacts are reported.
 */
#include "engine/physics/physics.h"

#include "engine/base/time.h"
#include "engine/physics/physics_world.h"

namespace engine {

Physics::World::World() {
    const auto& pairs = ProjectSettings::Instance().layersThatMeet;
    if (!pairs) {
        MetLayers.fill(LayerMask::All());
        return;
    }
    // Each pair is entered both ways: layers 3 and 5 set bit 5 in entry 3 and bit 3 in entry 5.
    for (const auto& [first, second] : *pairs) {
        MetLayers[first.Number].Bits |= 1u << second.Number;
        MetLayers[second.Number].Bits |= 1u << first.Number;
    }
}

Physics::Physics() : world(std::make_unique<World>()) {}

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // A frame casts a ray or two, which costs less than laying a grid would.
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    std::optional<RaycastHit> nearest;
    TheWorld().ForEachGrid(layers, [&](const ColliderGrid& grid) {
        for (Collider* collider : grid.Members()) {
            const auto distance =
                collider->WorldVolume().DistanceAlong(unit, nearest ? nearest->Distance : maxDistance);
            // Each hit shortens the reach for the colliders after it, so the last one kept is the
            // nearest.
            if (distance) nearest = {collider, unit.At(*distance), *distance};
        }
    });
    return nearest;
}

std::span<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::span<Collider*> buffer,
                                            LayerMask layers) {
    size_t count = 0;
    TheWorld().ForEachGrid(layers, [&](ColliderGrid& grid) {
        // ForEachGrid cannot be stopped early, so a full buffer skips the remaining grids here.
        // This also keeps an empty buffer from being written to.
        if (count == buffer.size()) return;
        grid.Search({.Center = center, .Radius = radius}, [&](Collider& found) {
            buffer[count++] = &found;
            return count < buffer.size();
        });
    });
    return buffer.first(count);
}

void Physics::Step() {
    for (Rigidbody* body : world->Bodies) body->BeginStep(maxAngularSpeed);
    // Placing comes before Solve, and EndStep later measures travel from this placement.
    for (Solid* solid : world->Solids) solid->Place();
    if (world->Simulation) world->Simulation->Solve(Time::FixedDelta);
    for (Rigidbody* body : world->Bodies) body->EndStep();

    for (ColliderGrid& grid : world->Grids) grid.Invalidate();
    world->Contacts.Report();
}

void Physics::Interpolate() {
    const float fraction = Time::FixedStepFraction();
    for (Rigidbody* body : world->Bodies) body->Interpolate(fraction);
}

}  // namespace engine
