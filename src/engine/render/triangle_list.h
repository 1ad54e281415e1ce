#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace engine {

/// A corner of an unlit triangle. Its colour has straight alpha and multiplies the texture.
struct TriangleVertex {
    Vector3 Position;
    Vector2 Uv;
    Color32 Color;
};

/// A run of a TriangleList's indices that takes one draw call.
struct TriangleBatch {
    /// Null is plain white.
    const engine::Texture* Texture = nullptr;
    /// In pixels from the bottom left.
    std::optional<Rect> Clip;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

/// Blended, two-sided triangles that cover each other in the order added: what the UI is drawn with. Neighbours with
/// the same texture and clip rectangle share a batch.
class TriangleList {
public:
    /// `corners` count from the first of `added`.
    void Add(const Texture* texture, const std::optional<Rect>& clip, std::span<const TriangleVertex> added,
             std::span<const uint32_t> corners);
    /// The corners go round the quad, either way.
    void AddQuad(const Texture* texture, const std::optional<Rect>& clip, const std::array<TriangleVertex, 4>& quad);
    /// Keeps its memory.
    void Clear();

    std::span<const TriangleVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const TriangleBatch> Batches() const { return batches; }

private:
    std::vector<TriangleVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<TriangleBatch> batches;
};

}  // namespace engine
