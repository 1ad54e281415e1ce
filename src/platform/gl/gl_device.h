#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/graphics_device.h"

namespace platform {

/// A picture read back from the device: opaque, with its rows from the top.
struct Screenshot {
    engine::Vector2Int Size;
    std::vector<engine::Color32> Pixels;
};

/// Draws with OpenGL ES 3.0, in a context that must be current for as long as the device lives.
///
/// It draws into anti-aliased buffers of its own, so the window needs no depth buffer and must not be multisampled.
class GlDevice final : public engine::GraphicsDevice {
public:
    /// Throws when the context cannot run its shaders.
    GlDevice();
    ~GlDevice() override;

    /// Where the picture's bottom left corner goes in a window that is larger than it.
    void SetWindowOrigin(engine::Vector2Int origin);

    /// Leaves the picture in the window's back buffer, ready to be swapped.
    engine::DrawStats Draw(const engine::DrawList& list) override;

    /// The picture last drawn, whatever the size of the window.
    Screenshot ReadPixels() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace platform
