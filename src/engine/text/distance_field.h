#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Bitmap;

/// A shape as the distance from each pixel to its edge. From this one description a glyph is drawn at any size, and
/// grown by any amount for bold strokes and round outlines.
class DistanceField {
public:
    /// The shape is the bitmap's alpha. Distances are known up to `reach` pixels from it.
    DistanceField(const Bitmap& shape, int reach);

    /// The box around the shape, in the bitmap's pixels.
    const Rect& Bounds() const { return bounds; }
    /// At a point of the bitmap; negative inside the shape.
    float Distance(Vector2 point) const;

private:
    Rect bounds;
    Vector2Int corner;
    Vector2Int size;
    std::vector<int8_t> steps;
};

}  // namespace engine
