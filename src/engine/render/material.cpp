/*
 * Copies a material's settings into a surface and resolves its sprite to an atlas page and region.
 * The colour is not carried over.
 */
#include "engine/render/material.h"

namespace engine {

Surface Material::ToSurface() const {
    Surface surface{blend, lit, twoSided, ground, rim, gloss, softEdge};
    if (sprite) {
        const AtlasRegion region = sprite.Region();
        surface.Texture = region.Page;
        surface.Region = region.Uv;
    }
    return surface;
}

}  // namespace engine
