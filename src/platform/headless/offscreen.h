#pragma once

#include <filesystem>

#include "platform/gl/gl_device.h"
#include "platform/sdl/gl_window.h"

namespace platform {

/// Something to draw on without a display.
class Offscreen {
public:
    explicit Offscreen(engine::Vector2Int size) : window(GlWindow::Kind::Offscreen, size) {}

    GlDevice& Graphics() { return graphics; }
    /// Writes the picture last drawn, and makes the file's folder if it has to.
    void SavePng(const std::filesystem::path& file) const;

private:
    GlWindow window;
    GlDevice graphics;
};

}  // namespace platform
