#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

/// A picture in main memory, of which a graphics device keeps a copy. Its rows run from the top, where v is 0. Alpha
/// is straight: the device premultiplies it before it filters and builds mipmaps, so clear pixels leave no fringe.
class Texture : public Tracked {
public:
    /// The rows from `First` up to but not including `End`.
    struct Rows {
        int First = 0;
        int End = 0;
    };

    /// All clear.
    explicit Texture(Vector2Int size);
    virtual ~Texture() = default;

    Vector2Int Size() const { return size; }
    std::span<const Color32> Pixels() const { return pixels; }
    bool IsRenderTarget() const { return pixels.empty(); }

    /// Copies a block of pixels in, with its top left at `corner`. Throws when it does not fit.
    void Write(Vector2Int corner, Vector2Int blockSize, std::span<const Color32> block);

    /// Counts up from 1 with every write.
    uint32_t Revision() const { return revision; }
    /// What a copy made at that revision lacks. Since revision 0, that is everything.
    Rows ChangedSince(uint32_t oldRevision) const;

protected:
    struct WithoutPixels {};
    Texture(Vector2Int size, WithoutPixels) : size(glm::max(size, 1)) {}

private:
    Vector2Int size;
    std::vector<Color32> pixels;
    std::vector<uint32_t> rowRevisions;
    uint32_t revision = 1;
};

/// A texture that a camera draws into, with a depth buffer. Its pixels exist only on the graphics device.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vector2Int size) : Texture(size, WithoutPixels{}) {}
};

}  // namespace engine
