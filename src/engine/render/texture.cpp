/*
 * Keeps pixels and, for each row, the revision that last wrote it, so that a copy can fetch just
 * the band it lacks. Write stamps the rows it touches and ChangedSince looks for them.
 */
#include "engine/render/texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(Vector2Int size) : Texture(size, WithoutPixels{}) {
    pixels.assign(static_cast<size_t>(Size().x) * Size().y, Color32{0, 0, 0, 0});
    rowRevisions.assign(Size().y, revision);
}

void Texture::Write(Vector2Int corner, Vector2Int blockSize, std::span<const Color32> block) {
    const Vector2Int end = corner + blockSize;
    // The smallest of the six is negative if the block sticks out: 8 pixels at x 60 in a width of
    // 64 give -4.
    const bool isInside = std::min({corner.x, corner.y, blockSize.x, blockSize.y, size.x - end.x, size.y - end.y}) >= 0;
    if (!isInside || IsRenderTarget() || std::ssize(block) != blockSize.x * blockSize.y) {
        throw std::out_of_range("The block of pixels does not fit the texture");
    }

    ++revision;
    for (int y = corner.y; y < end.y; ++y) {
        std::ranges::copy(block.subspan((y - corner.y) * blockSize.x, blockSize.x),
                          pixels.begin() + y * size.x + corner.x);
        rowRevisions[y] = revision;
    }
}

Texture::Rows Texture::ChangedSince(uint32_t oldRevision) const {
    // Trims from the ends only: after writes to rows 2 and 9 this is 2 to 10, unchanged rows
    // included.
    Rows rows{0, static_cast<int>(rowRevisions.size())};
    while (rows.First < rows.End && rowRevisions[rows.First] <= oldRevision) ++rows.First;
    while (rows.First < rows.End && rowRevisions[rows.End - 1] <= oldRevision) --rows.End;
    return rows;
}

}  // namespace engine
