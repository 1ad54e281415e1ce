#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Texture;

/// Takes the shapes of a graphic, in the graphic's own space. Placing, clipping and fading them is its business.
/// A null texture is plain white. `uv.Min` belongs to `area.Min`, the bottom left corner.
class QuadWriter {
public:
    struct Corner {
        Vector2 Position;
        Vector2 Uv;
    };

    virtual ~QuadWriter() = default;

    /// Screen pixels to a unit of the canvas, for choosing a resolution. It ignores the scales of objects, which
    /// animate.
    virtual float PixelsPerUnit() const = 0;

    virtual void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color) = 0;
    virtual void AddTriangle(const Texture* texture, std::span<const Corner, 3> corners, Color color) = 0;
};

}  // namespace engine
