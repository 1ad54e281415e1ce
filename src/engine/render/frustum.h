#pragma once

#include "engine/assets/project_settings.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace engine {

/// What a camera can see at one moment. It errs on the side of seeing.
class Frustum {
public:
    explicit Frustum(const Camera& camera);

    bool SeesBall(Vector3 center, float radius) const;
    bool Sees(const Renderer& renderer) const;

private:
    LayerMask layers;
    Vector3 eye;
    glm::mat3 worldToCamera;
    Vector2 halfExtent;
    /// How far a ball of radius 1 can lie beside the slanted planes, along x and y, and still touch them.
    Vector2 reach;
    float nearClip;
    float farClip;
};

}  // namespace engine
