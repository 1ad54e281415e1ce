#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "platform/gl/device_copies.h"
#include "platform/gl/render_target.h"

namespace platform {

/// Keeps the device's textures up to date with the engine's. On the device, all of them are premultiplied.
class TextureStore {
public:
    TextureStore();

    void Sweep();
    const RenderTarget& TargetOf(const engine::Texture& texture) { return targets.Of(texture); }

    /// Binds the texture, or plain white for null, and returns the coordinates at which the device has `region`.
    engine::Rect Bind(const engine::Texture* texture, engine::Rect region = {{0, 0}, {1, 1}});

private:
    struct Image {
        explicit Image(const engine::Texture& texture);

        GlTexture name;
        uint32_t revision = 0;
    };

    struct Target : RenderTarget {
        explicit Target(const engine::Texture& texture) : RenderTarget(texture.Size()) {}
    };

    void UploadRows(const engine::Texture& texture, engine::Texture::Rows rows);

    engine::Texture white{{1, 1}};
    DeviceCopies<engine::Texture, Image> images;
    DeviceCopies<engine::Texture, Target> targets;
    std::vector<engine::Color32> premultiplied;
};

}  // namespace platform
