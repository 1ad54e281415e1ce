#pragma once

#include <memory>

#include "engine/base/math.h"

struct SDL_Window;

namespace platform {

/// An SDL window, hidden at first, with a current OpenGL ES 3.0 context. One exists at a time.
class GlWindow {
public:
    enum class Kind {
        /// Resizable, and made smaller if it would not fit the display.
        OnDisplay,
        /// Needs no display.
        Offscreen,
    };

    /// Throws, in one line that says what is missing, when there is no display or no OpenGL ES.
    GlWindow(Kind kind, engine::Vector2Int size);

    SDL_Window* Handle() const { return window.get(); }
    /// In the units of pointer events.
    engine::Vector2Int Size() const;
    /// Larger than Size() on a dense display.
    engine::Vector2Int PixelSize() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace platform
