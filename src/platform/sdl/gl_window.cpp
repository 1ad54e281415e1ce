/*
 * Starts SDL's video subsystem, opens a hidden window on it and makes an OpenGL ES context for
 * that window. The three are members in this order, so they go in reverse: context, window, video.
 * A step that fails throws with SDL's own message, and whatever was already made is released on
 * the way out.
 */
#include "platform/sdl/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

namespace platform {

using namespace engine;

namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* DisplayDrivers() {
    // The hint set from this overrides the environment, so a driver that the user chose has to be
    // passed on here.
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Scales both sides alike and never enlarges. With 1000 usable rows, 1080x1920 is multiplied by
// 900/1920 and becomes about 506x900. Width is not checked, and the size stays as it is if SDL
// can't tell the bounds.
Vector2Int FitToDisplay(Vector2Int size) {
    constexpr float TallestShare = 0.9f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    return Vector2(size) * std::min(1.0f, TallestShare * static_cast<float>(usable.h) / static_cast<float>(size.y));
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Through EGL a missing driver is an error that can be reported; through GLX it ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kind == Kind::Offscreen ? "offscreen" : DisplayDrivers(),
                            SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, Vector2Int size)
    : video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (kind == Kind::OnDisplay) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        size = FitToDisplay(size);
    }
    window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window the context stays null too, so one check catches either failure.
    if (!context) Fail("OpenGL ES 3.0 is not available");
}

Vector2Int GlWindow::Size() const {
    Vector2Int size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Vector2Int GlWindow::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

}  // namespace platform
