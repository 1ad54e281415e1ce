#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/render/sprite.h"

namespace engine {

struct Bitmap;

/// The few large textures that all sprites and glyphs share, so that a whole screen takes few draw calls. It has no
/// pages until something is drawn, and what was added stays.
class Atlas : public Current<Atlas> {
public:
    Atlas();
    ~Atlas();

    static AtlasRegion Add(const Bitmap& bitmap);
    static AtlasRegion White();
    static size_t PageCount() { return Instance().pages.size(); }

private:
    /// A row of pictures of about the same height.
    struct Shelf {
        Texture* Page = nullptr;
        Vector2Int Next;
        int Height = 0;
    };

    Shelf& ShelfFor(Vector2Int size);
    Texture& AddPage(Vector2Int size);

    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    Texture* openPage = nullptr;
    int usedRows = 0;
    AtlasRegion white;
};

}  // namespace engine
