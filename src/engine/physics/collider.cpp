/*
 * Works out where a collider is and keeps it in the world while it should be there. UpdatePresence
 * decides that from the running state and the body, and calls Enter or Leave when the answer
 * changes. Both handle the grid of its layer, which searches use, and for a solid collider the
 * simulation too. A `visit` other than 0 marks it as present.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(BoxCollider);

Collider::Collider() = default;

Collider::~Collider() = default;

Rigidbody* Collider::AttachedRigidbody() const {
    return body.Get();
}

Volume Collider::WorldVolume() const {
    const Transform& transform = GetTransform();
    const Rigidbody* own = OwnBody();
    const Vector3 scale = transform.WorldScale();
    // The shape takes the scale without its sign, but the centre keeps it: at a scale of -2, a
    // centre at 1 lands at -2 while the size stays positive.
    Volume volume = Shape(glm::abs(scale));
    volume.Rotation = own ? own->Rotation() : transform.Rotation();
    volume.Center = (own ? own->Position() : transform.Position()) + volume.Rotation * (center * scale);
    return volume;
}

void Collider::Reshape() {
    // The grid asks for the volume when it is rebuilt, so marking it stale is enough. Outside the
    // world there is nothing to mark.
    if (visit != 0) Physics::TheWorld().Grids[visitLayer].Invalidate();
}

void Collider::FindBody() {
    Rigidbody* found = body ? nullptr : Object().GetComponentInParent<Rigidbody>();
    if (!found) return;
    // Without leaving first, UpdatePresence could find the presence unchanged and return, and the
    // collider would not enter anew with its body.
    if (visit != 0) Leave();
    body = found;
    isBodyOwn = &found->Object() == &Object();
    found->colliders.emplace_back(this);
    UpdatePresence();
}

void Collider::UpdatePresence() {
    const bool belongs = IsRunning() && (!body || body->DetectsCollisions());
    if (belongs == (visit != 0)) return;
    belongs ? Enter() : Leave();
    if (Rigidbody* own = OwnBody()) own->OnCollidersChanged();
}

void Collider::Enter() {
    Physics::World& world = Physics::TheWorld();
    visit = ++world.LastVisit;
    // Remembered, so that Leave uses the same grid even if the object's layer has changed since.
    visitLayer = layer ? layer->Number : Object().Layer();
    world.Grids[visitLayer].Add(*this);
    if (isTrigger) return;

    // The simulation is made for the first solid collider; triggers alone do not need one.
    if (!world.Simulation) world.Simulation.emplace();
    // Kept after Leave and used again at the next Enter.
    if (!solid) solid = std::make_unique<Solid>(*world.Simulation, *this, material ? *material : PhysicsMaterial{});
    solid->Enter(visitLayer, world.MetLayers[visitLayer]);
    world.Solids.Add(*solid);
}

void Collider::Leave() {
    Physics::World& world = Physics::TheWorld();
    visit = 0;
    world.Grids[visitLayer].Remove(*this);
    if (isTrigger) return;

    solid->Leave();
    world.Solids.Remove(*solid);
}

void SphereCollider::OnLoaded(const Content& source) const {
    source.Field("radius").Require(radius > 0, "a radius above 0");
}

Volume SphereCollider::Shape(Vector3 scale) const {
    return {.Radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetRadius(float newRadius) {
    if (std::exchange(radius, newRadius) != newRadius) Reshape();
}

void CapsuleCollider::OnLoaded(const Content& source) const {
    source.Field("radius").Require(radius > 0, "a radius above 0");
    source.Field("height").Require(height >= 0, "a height of 0 or more");
}

Volume CapsuleCollider::Shape(Vector3 scale) const {
    const int along = static_cast<int>(direction);
    // The other two axes set the radius: for Y, which is 1, they are 2 and 0.
    Volume volume{.Radius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
    // Half the length without the round ends: height 2 and radius 0.5 at scale 1 leave 0.5. A
    // height too small for its radius gives 0, a ball.
    volume.HalfSize[along] = std::max(0.0f, height / 2 * scale[along] - volume.Radius);
    return volume;
}

void BoxCollider::OnLoaded(const Content& source) const {
    source.Field("size").Require(std::min({size.x, size.y, size.z}) >= 0, "sizes of 0 or more");
}

Volume BoxCollider::Shape(Vector3 scale) const {
    return {.HalfSize = size * scale / 2.0f};
}

}  // namespace engine
