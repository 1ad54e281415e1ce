#pragma once

#include <string>

#include "platform/gl/gl_device.h"
#include "platform/sdl/gl_window.h"

union SDL_Event;

namespace platform {

/// The window that the game is played in. The picture keeps its portrait shape, centred, whatever shape the window
/// is given. The left mouse button is one more finger.
class GameWindow {
public:
    GameWindow();

    /// This and what follows need a running engine.
    void Show(const std::string& title);
    /// Hands what has happened to the engine's Input and Screen. While minimised it sleeps a little for an event.
    void PumpEvents();
    bool IsMinimized() const { return isMinimized; }
    bool IsClosed() const { return isClosed; }

    GlDevice& Graphics() { return graphics; }
    void Present() const;

private:
    void FitPicture();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    /// From fractions of the window, from the top left, to the picture's pixels.
    engine::Vector2 ToScreen(engine::Vector2 fraction) const;
    engine::Vector2 MouseToScreen(int x, int y) const;

    GlWindow window;
    GlDevice graphics;
    engine::Vector2Int pictureOrigin;
    bool isMinimized = false;
    bool isClosed = false;
};

}  // namespace platform
