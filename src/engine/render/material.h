#pragma once

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/surface.h"

namespace engine {

/// How a mesh takes colour and light.
struct Material {
    /// Multiplies the colours of the mesh's tinted vertices.
    Color color;
    Sprite sprite;
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool twoSided = false;
    /// Ground is cut away where a GroundHole is.
    bool ground = false;
    /// The strengths of the light along the outline and of the sun's highlight.
    float rim = 0.2f;
    float gloss = 0;
    /// Above 0, a quad or disc becomes a dot that fades out over this fraction of its radius.
    float softEdge = 0;

    FIELDS(color, sprite, blend, lit, twoSided, ground, rim, gloss, softEdge)

    Surface ToSurface() const;
};

}  // namespace engine
