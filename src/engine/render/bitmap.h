#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

struct SDL_Surface;

namespace engine {

/// Pixels on their way into the atlas, in rows from the top, with straight alpha.
struct Bitmap {
    /// All clear.
    explicit Bitmap(Vector2Int size) : Size(size), Pixels(size.x * size.y, Color32{0, 0, 0, 0}) {}

    /// Copies a surface and frees it. No surface gives one clear pixel.
    static Bitmap Take(SDL_Surface* surface);

    Color32& operator[](Vector2Int at) { return Pixels[at.y * Size.x + at.x]; }
    /// Outside the bitmap, the nearest pixel of its edge.
    Color32 Clamped(Vector2Int at) const;

    /// A part of it, which may reach past the edges.
    Bitmap Cut(Vector2Int corner, Vector2Int size) const;
    /// Each pixel is the mean of the area that it covers.
    Bitmap Shrunk(Vector2Int size) const;

    Vector2Int Size;
    std::vector<Color32> Pixels;
};

}  // namespace engine
