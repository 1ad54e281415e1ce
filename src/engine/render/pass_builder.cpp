#include "engine/render/pass_builder.h"

#include "engine/base/placement.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes/faceted.h"
#include "engine/render/shapes/shading.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr Surface ShadowSurface{.Blend = BlendMode::Transparent, .IsLit = false, .IsGround = true, .SoftEdge = 0.6f};
/// Clear of the ground and of the paths and patches that lie on it.
constexpr float ShadowLift = 0.05f;
/// A shadow is wider than its caster by the part of it that is too faint to count.
constexpr float ShadowSpread = 1.45f;
/// Less than the true slant, so that a shadow stays in touch with the feet of what casts it.
constexpr float ShadowSlant = 0.55f;

}  // namespace

PassBuilder::PassBuilder() : quad(Shaded(shapes::Quad{}.Build(), 1)) {}

void PassBuilder::Begin(CameraPass& newPass) {
    pass = &newPass;
    frustum.emplace(*pass->Camera);
    surfaces.clear();
    items.clear();
    instances.clear();
    shadow = Prepare(quad, ShadowSurface, pass->Eye);
    shadow.queue = Queue::Shadow;
}

void PassBuilder::Add(const Renderer& renderer) {
    const Mesh* mesh = renderer.ShownMesh();
    if (!mesh) return;
    const Matrix4& placement = renderer.GetTransform().LocalToWorld();

    if (renderer.castsShadow) {
        const auto& casters = mesh->Data().ShadowCasters;
        if (casters.empty()) AddShadow(mesh->GetBounds().ToShadowCaster().Transformed(placement));
        for (const ShadowCaster& caster : casters) AddShadow(caster.Transformed(placement));
    }
    if (!frustum->Sees(renderer)) return;

    Surface surface = renderer.ShownMaterial().ToSurface();
    // A mirroring scale turns the backs of the triangles outward.
    const Vector3 scale = renderer.GetTransform().WorldScale();
    surface.IsTwoSided |= scale.x * scale.y * scale.z < 0;
    Push(Prepare(*mesh, surface, placement[3]), {placement, renderer.GetColor()});
}

void PassBuilder::Add(const ParticleSystem& system) {
    if (system.IsOnCanvas || system.Particles().empty()) return;
    const Mesh& mesh = system.mesh ? *system.mesh : quad;
    const float reach = glm::length(mesh.GetBounds().Center) + glm::length(mesh.GetBounds().Extents);
    const Item item = Prepare(mesh, system.ShownMaterial().ToSurface(), system.GetTransform().Position());
    const Quaternion view = pass->Camera->GetTransform().Rotation();

    for (const Particle& particle : system.Particles()) {
        const MeshInstance instance = system.InstanceOf(particle, view);
        const glm::mat4x3& placement = instance.LocalToWorld;
        if (frustum->SeesBall(placement[3], reach * glm::length(placement[0]))) Push(item, instance);
    }
}

void PassBuilder::AddShadow(const ShadowCaster& caster) {
    const Lighting& lighting = pass->Lighting;
    const float height = caster.Center.y - lighting.groundHeight;
    if (height <= 0 || caster.Radius <= 0) return;

    const Vector3 sun = Normalized(lighting.sunDirection);
    Vector3 center = caster.Center + sun * (ShadowSlant * height / std::max(-sun.y, 0.3f));
    center.y = lighting.groundHeight + ShadowLift;
    const float radius = caster.Radius * ShadowSpread;
    if (!frustum->SeesBall(center, radius)) return;

    // It fades as its caster sinks into the ground, and as it flies off.
    const float radiiUp = height / caster.Radius;
    const float strength = InverseLerp(0, 0.25f, radiiUp) * (1 - InverseLerp(3, 24, radiiUp));
    Push(shadow, {PlacementMatrix(center, {}, Vector3(2 * radius)),
                  lighting.shadowColor.WithAlpha(lighting.shadowColor.a * strength)});
}

PassBuilder::Item PassBuilder::Prepare(const Mesh& mesh, const Surface& surface, Vector3 position) {
    const auto index = static_cast<uint32_t>(std::ranges::find(surfaces, surface) - surfaces.begin());
    if (index == surfaces.size()) surfaces.push_back(surface);

    // The ground follows what stands on it, so that less of it is shaded.
    Item item{surface.IsGround ? Queue::Ground : Queue::Opaque, 0, index, mesh.Serial(), 0, &mesh};
    if (surface.Blend != BlendMode::Opaque) {
        item.queue = Queue::Blended;
        item.nearness = -glm::distance(position, pass->Eye);
    }
    return item;
}

void PassBuilder::Push(Item item, const MeshInstance& instance) {
    item.instance = instances.size();
    items.push_back(item);
    instances.push_back(instance);
}

void PassBuilder::End() {
    std::ranges::sort(items, {}, &Item::Order);
    const Item* previous = nullptr;
    for (const Item& item : items) {
        if (!previous || previous->Kind() != item.Kind()) {
            pass->Batches.push_back({item.mesh, surfaces[item.surface], static_cast<uint32_t>(pass->Instances.size())});
        }
        if (item.queue != Queue::Blended) pass->BatchesBeforeSky = pass->Batches.size();
        ++pass->Batches.back().InstanceCount;
        pass->Instances.push_back(instances[item.instance]);
        previous = &item;
    }
}

}  // namespace engine
