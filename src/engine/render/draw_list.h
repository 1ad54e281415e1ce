#pragma once

#include <span>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/surface.h"
#include "engine/render/triangle_list.h"

namespace engine {

/// One showing of a mesh.
struct MeshInstance {
    glm::mat4x3 LocalToWorld;
    engine::Color Color;
};

/// A run of a pass's instances that takes one draw call.
struct MeshBatch {
    const engine::Mesh* Mesh = nullptr;
    engine::Surface Surface;
    uint32_t FirstInstance = 0;
    uint32_t InstanceCount = 0;
};

/// A round opening in the ground. What sinks into it turns to `DeepColor` over `Depth`.
struct Opening {
    Vector3 Center;
    float Radius = 0;
    float Depth = 1;
    Color DeepColor;
};

/// What one camera sees: the mesh batches in order, then the triangles.
struct CameraPass {
    const engine::Camera* Camera = nullptr;
    /// Null is the screen.
    const RenderTexture* Target = nullptr;
    Vector3 Eye;
    Matrix4 OffsetToClip;
    engine::Lighting Lighting;
    engine::Opening Opening;

    std::vector<MeshInstance> Instances;
    std::vector<MeshBatch> Batches;
    /// After this many, the sky replaces all that is not solid. That wipes off shadows beyond the edge of the ground.
    size_t BatchesBeforeSky = 0;
    /// World-space labels and canvases, in world units. No mesh hides them.
    TriangleList Triangles;
};

/// One frame's picture as plain data, good until the scene next changes. It is refilled without allocating.
class DrawList {
public:
    Vector2Int ScreenSize;
    /// Drawn last, in pixels from the bottom left.
    TriangleList Overlay;

    /// Those into textures come before the one to the screen.
    std::span<CameraPass> Passes() { return {passes.data(), passCount}; }
    std::span<const CameraPass> Passes() const { return {passes.data(), passCount}; }

    /// A pass with nothing in it.
    CameraPass& AddPass();
    void Clear();

private:
    std::vector<CameraPass> passes;
    size_t passCount = 0;
};

}  // namespace engine
