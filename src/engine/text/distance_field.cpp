/*
 * Turns a bitmap's alpha into a grid of signed distances to the shape's edge, and samples it
 * between pixels. The constructor finds the bounds, adds a margin of `reach`, and measures twice:
 * to the nearest covered pixel, and on inverted coverage to the nearest uncovered one. The
 * difference is stored in one byte per pixel, in fractions of a pixel.
 */
#include "engine/text/distance_field.h"

#include "engine/render/bitmap.h"

namespace engine {
namespace {

// A signed byte then spans from -16 to 15.875 pixels; longer distances saturate.
constexpr float StepsPerPixel = 8;
/// Shapes are only ever grown, so their insides matter only next to the edge.
constexpr float InnerReach = 3;
constexpr float Far = 1e6f;

Rect BoundsOf(const Bitmap& shape) {
    Rect bounds{Vector2(shape.Size), Vector2()};
    for (int y = 0; y < shape.Size.y; ++y) {
        for (int x = 0; x < shape.Size.x; ++x) {
            if (shape.Clamped({x, y}).a == 0) continue;
            bounds = {glm::min(bounds.Min, Vector2(x, y)), glm::max(bounds.Max, Vector2(x + 1, y + 1))};
        }
    }
    // Without any covered pixel Min is still the bitmap's size and Max is 0, so this gives an
    // empty box at the origin.
    return {glm::min(bounds.Min, bounds.Max), bounds.Max};
}

/// Lowers each value to the least of (another value + the squared distance to it), along lines of one direction.
void SpreadAlong(std::vector<float>& squares, int lines, int lineStride, int length, int stride) {
    std::vector<float> before(length);
    for (int line = 0; line < lines; ++line) {
        float* values = &squares[line * lineStride];
        for (int i = 0; i < length; ++i) before[i] = values[i * stride];
        for (int i = 0; i < length; ++i) {
            float least = before[i];
            // Values are never negative, so once d * d reaches the least so far, nothing farther
            // can lower it.
            for (int d = 1; d * d < least && (d <= i || i + d < length); ++d) {
                if (d <= i) least = std::min(least, before[i - d] + d * d);
                if (i + d < length) least = std::min(least, before[i + d] + d * d);
            }
            values[i * stride] = least;
        }
    }
}

/// From each pixel to the nearest covered one. A pixel that is partly covered is that much nearer to the edge.
std::vector<float> SquaredDistances(const std::vector<float>& coverage, Vector2Int size, float reach) {
    std::vector<float> squares;
    for (const float covered : coverage) {
        // Coverage 0.25 gives a gap of 0.25, and from 0.5 up it gives 0. An empty pixel starts at
        // `reach`, which so caps the distance.
        const float gap = covered > 0 ? std::max(0.0f, 0.5f - covered) : reach;
        squares.push_back(gap * gap);
    }
    SpreadAlong(squares, size.y, size.x, size.x, 1);
    // Works on the result of the first pass, so that squared steps along x and y add up to the
    // squared straight distance.
    SpreadAlong(squares, size.x, 1, size.y, size.x);
    return squares;
}

}  // namespace

DistanceField::DistanceField(const Bitmap& shape, int reach)
    : bounds(BoundsOf(shape)), corner(Vector2Int(bounds.Min) - reach), size(Vector2Int(bounds.Size()) + 2 * reach) {
    std::vector<float> coverage;
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        for (int x = corner.x; x < corner.x + size.x; ++x) {
            // The margin may lie beyond the bitmap, so pixels outside the bounds count as empty
            // without asking it.
            coverage.push_back(bounds.Contains({x + 0.5f, y + 0.5f}) ? shape.Clamped({x, y}).a / 255.0f : 0);
        }
    }

    const std::vector<float> toInside = SquaredDistances(coverage, size, reach);
    for (float& covered : coverage) covered = 1 - covered;
    const std::vector<float> toOutside = SquaredDistances(coverage, size, InnerReach);
    for (size_t i = 0; i < coverage.size(); ++i) {
        // A pixel with coverage 0.25 beside the edge gives 0.25 - 0, stored as 2 steps.
        const float distance = std::sqrt(toInside[i]) - std::sqrt(toOutside[i]);
        steps.push_back(SaturateTo<int8_t>(std::round(distance * StepsPerPixel)));
    }
}

float DistanceField::Distance(Vector2 point) const {
    // Samples stand for pixel centres, so half a pixel is taken off before the cell is chosen.
    const Vector2 position = point - Vector2(corner) - 0.5f;
    const Vector2Int cell = glm::floor(position);
    // Blending reads the next column and row too, so the last of each cannot start a cell.
    if (cell.x < 0 || cell.y < 0 || cell.x >= size.x - 1 || cell.y >= size.y - 1) return Far;

    const Vector2 share = position - Vector2(cell);
    const int8_t* above = &steps[cell.y * size.x + cell.x];
    const int8_t* below = above + size.x;
    return Lerp(Lerp<float>(above[0], above[1], share.x), Lerp<float>(below[0], below[1], share.x), share.y) /
           StepsPerPixel;
}

}  // namespace engine
