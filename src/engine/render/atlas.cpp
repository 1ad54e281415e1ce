/*
 * Packs pictures into large pages, row by row. Each picture is first padded with its own edge
 * pixels, then placed on a shelf of fitting height, or on a page of its own when it is too big.
 * Regions point at their page, so pages are held by pointer and keep their address while the list
 * grows.
 */
#include "engine/render/atlas.h"

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int PageSide = 2048;
/// Each picture's edge is repeated this far outward, to keep its neighbours out of the filter.
constexpr int Padding = 2;
constexpr int ShelfStep = 8;

AtlasRegion Write(Texture& page, Vector2Int corner, const Bitmap& padded) {
    page.Write(corner, padded.Size, padded.Pixels);
    const Vector2 topLeft = Vector2(corner + Padding) / Vector2(page.Size());
    const Vector2 bottomRight = Vector2(corner + padded.Size - Padding) / Vector2(page.Size());
    // Rows run from the top, so the first corner, the bottom left, takes the larger y.
    return {&page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

}  // namespace

Atlas::Atlas() = default;

Atlas::~Atlas() = default;

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    Atlas& atlas = Instance();
    const Bitmap padded = bitmap.Cut(Vector2Int(-Padding), bitmap.Size + 2 * Padding);
    // Pictures taller than 682 pixels with padding would use up a shared page in a few shelves.
    const bool needsOwnPage = padded.Size.x > PageSide || padded.Size.y > PageSide / 3;
    if (needsOwnPage) return Write(atlas.AddPage(padded.Size), {}, padded);

    Shelf& shelf = atlas.ShelfFor(padded.Size);
    const AtlasRegion region = Write(*shelf.Page, shelf.Next, padded);
    shelf.Next.x += padded.Size.x;
    return region;
}

AtlasRegion Atlas::White() {
    AtlasRegion& white = Instance().white;
    if (!white.Page) {
        Bitmap block({4, 4});
        std::ranges::fill(block.Pixels, Color32{});
        white = Add(block);
        // Both corners move to the centre, so filtering reads only the block's own pixels.
        white.Uv = {white.Uv.Center(), white.Uv.Center()};
    }
    return white;
}

Atlas::Shelf& Atlas::ShelfFor(Vector2Int size) {
    // Rounds up to a multiple of 8, so 21 becomes 24. Such a picture may join shelves from 24 to
    // 36 high.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.Height >= height && shelf.Height <= height * 3 / 2;
        if (suits && shelf.Next.x + size.x <= PageSide) return shelf;
    }

    // Older pages get no new shelves, but those they have still fill up.
    if (!openPage || usedRows + height > PageSide) {
        openPage = &AddPage(Vector2Int(PageSide));
        usedRows = 0;
    }
    shelves.push_back({openPage, {0, usedRows}, height});
    usedRows += height;
    return shelves.back();
}

Texture& Atlas::AddPage(Vector2Int size) {
    return *pages.emplace_back(std::make_unique<Texture>(size));
}

}  // namespace engine
