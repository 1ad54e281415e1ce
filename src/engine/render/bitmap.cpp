/*
 * Brings SDL surfaces into one pixel format, and cuts or shrinks the result. Reads that may leave
 * the bitmap go through clamping, which needs at least one pixel to exist.
 */
#include "engine/render/bitmap.h"

#include <SDL_surface.h>

namespace engine {
namespace {

Color32 MeanOver(const Bitmap& bitmap, Vector2 from, Vector2 to) {
    Vector4 sum;
    for (int y = static_cast<int>(from.y); y < to.y; ++y) {
        for (int x = static_cast<int>(from.x); x < to.x; ++x) {
            // The part of this pixel that lies in the area, from 0 to 1 each way.
            const Vector2 overlap = glm::min(to, Vector2(x + 1, y + 1)) - glm::max(from, Vector2(x, y));
            const Color pixel = bitmap.Clamped({x, y}).ToColor();
            // Colour is weighted by alpha as well as area, so clear pixels do not tint the edges
            // of a picture. The fourth component adds up the alpha itself.
            sum += Vector4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a * overlap.x * overlap.y);
        }
    }
    if (sum.a <= 0) return {0, 0, 0, 0};
    const Vector2 extent = to - from;
    return Color32::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (extent.x * extent.y)});
}

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
    if (!surface) return Bitmap({1, 1});
    Bitmap bitmap({surface->w, surface->h});
    // Converts from the surface's format and row pitch to tightly packed rows.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), surface->w * static_cast<int>(sizeof(Color32)));
    SDL_FreeSurface(surface);
    return bitmap;
}

Color32 Bitmap::Clamped(Vector2Int at) const {
    return Pixels[std::clamp(at.y, 0, Size.y - 1) * Size.x + std::clamp(at.x, 0, Size.x - 1)];
}

Bitmap Bitmap::Cut(Vector2Int corner, Vector2Int size) const {
    Bitmap part(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) part[{x, y}] = Clamped({corner.x + x, corner.y + y});
    }
    return part;
}

Bitmap Bitmap::Shrunk(Vector2Int size) const {
    // Steps need not be whole. From 5 pixels to 2 the step is 2.5, and the middle pixel counts
    // half in each result.
    const Vector2 step = Vector2(Size) / Vector2(size);
    Bitmap shrunk(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            shrunk[{x, y}] = MeanOver(*this, Vector2(x, y) * step, Vector2(x + 1, y + 1) * step);
        }
    }
    return shrunk;
}

}  // namespace engine
