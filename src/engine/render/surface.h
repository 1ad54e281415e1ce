#pragma once

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"

namespace engine {

NAMED_ENUM(BlendMode, Opaque, Transparent, Additive);

/// All of a material but its colour. Meshes share a draw call when their surfaces are equal.
struct Surface {
    BlendMode Blend = BlendMode::Opaque;
    bool IsLit = true;
    bool IsTwoSided = false;
    bool IsGround = false;
    float Rim = 0;
    float Gloss = 0;
    float SoftEdge = 0;
    /// Null is plain white.
    const engine::Texture* Texture = nullptr;
    /// The part of the texture that a mesh's coordinates from 0 to 1 cover.
    Rect Region{{0, 0}, {1, 1}};

    bool operator==(const Surface&) const = default;
};

}  // namespace engine
