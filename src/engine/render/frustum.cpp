/*
 * Tests balls against a camera's view, copied at construction, so later camera changes do not
 * show. A mesh is tested as the ball around its bounds.
 */
#include "engine/render/frustum.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

Frustum::Frustum(const Camera& camera)
    : layers(camera.cullingMask),
      eye(camera.GetTransform().Position()),
      worldToCamera(glm::mat3_cast(glm::conjugate(camera.GetTransform().Rotation()))),
      halfExtent(camera.HalfExtent()),
      reach(glm::sqrt(1.0f + halfExtent * halfExtent)),
      nearClip(camera.nearClip),
      farClip(camera.farClip) {}

bool Frustum::SeesBall(Vector3 center, float radius) const {
    const Vector3 local = worldToCamera * (center - eye);
    // The slanted planes widen with depth, and reach pushes them out by the ball's radius. With a
    // half extent of 1, a ball of radius 1 gets 1.41 more on each side.
    const Vector2 limit = halfExtent * local.z + reach * radius;
    return local.z + radius >= nearClip && local.z - radius <= farClip && std::abs(local.x) <= limit.x &&
           std::abs(local.y) <= limit.y;
}

bool Frustum::Sees(const Renderer& renderer) const {
    const Mesh* mesh = renderer.ShownMesh();
    if (!mesh || !layers.Contains(renderer.Object().Layer())) return false;

    const Transform& transform = renderer.GetTransform();
    const Vector3 scale = glm::abs(transform.WorldScale());
    const Bounds& bounds = mesh->GetBounds();
    // The largest scale is used for all axes, so that the ball still holds a mesh that is
    // stretched one way.
    return SeesBall(transform.TransformPoint(bounds.Center),
                    glm::length(bounds.Extents) * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
