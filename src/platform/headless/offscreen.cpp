/*
 * Reads back what the graphics device last drew and writes it as a PNG through SDL_image, throwing
 * when the surface or the file can't be made.
 */
#include "platform/headless/offscreen.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace platform {

void Offscreen::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    Screenshot shot = graphics.ReadPixels();
    // Borrows the pixels without copying, so the screenshot has to outlive it. At four bytes a
    // pixel, a row 100 wide has a pitch of 400.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(shot.Pixels.data(), shot.Size.x, shot.Size.y, 32, shot.Size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Can't write {}. {}", file.string(), SDL_GetError()));
    }
}

}  // namespace platform
