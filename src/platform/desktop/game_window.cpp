/*
 * Turns SDL's events into the engine's touches, keys and screen size, and shows the finished
 * frames. PumpEvents drains the queue into Handle; mouse and finger positions both pass through
 * ToScreen, which relies on the pictureOrigin that FitPicture last worked out. So FitPicture runs
 * when the window is shown and again whenever its size changes.
 */
#include "platform/desktop/game_window.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace platform {

using namespace engine;

namespace {

constexpr Vector2Int PreferredSize{540, 960};
constexpr int MouseId = -1;
constexpr int IdleMilliseconds = 100;

KeyCode ToKeyCode(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return KeyCode::Escape;
    if (key == SDLK_COMMA) return KeyCode::Comma;
    if (key == SDLK_PERIOD) return KeyCode::Period;
    // SDL names this key "7", which no enumerator can be called, so SDLK_7 becomes Digit0 + 7. The
    // digits of KeyCode must therefore be consecutive.
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + key - SDLK_0);
    return ParseEnum<KeyCode>(SDL_GetKeyName(key)).value_or(KeyCode::None);
}

void PressOnPicture(int id, Vector2 point) {
    // Only the press is tested: a drag that began on the picture may go on and end outside it.
    if (Rect{{}, Screen::Size()}.Contains(point)) Input::PressTouch(id, point);
}

}  // namespace

GameWindow::GameWindow() : window(GlWindow::Kind::OnDisplay, PreferredSize) {
    // Otherwise SDL would also report a finger as a mouse, and one finger would count as two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_EnableScreenSaver();
    SDL_SetWindowMinimumSize(window.Handle(), PreferredSize.x / 3, PreferredSize.y / 3);
    SDL_GL_SetSwapInterval(1);
}

void GameWindow::Show(const std::string& title) {
    SDL_SetWindowTitle(window.Handle(), title.c_str());
    SDL_ShowWindow(window.Handle());
    FitPicture();
}

void GameWindow::PumpEvents() {
    // Given null, SDL leaves the event in the queue for the loop below. The timeout lets the
    // caller check its other reasons to stop about ten times a second.
    if (isMinimized) SDL_WaitEventTimeout(nullptr, IdleMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void GameWindow::Present() const {
    SDL_GL_SwapWindow(window.Handle());
}

void GameWindow::FitPicture() {
    // The tighter side decides the scale. A window of 1920 x 1440 has room for 3.56 x 1.5, so the
    // picture is 810 x 1440 and starts at (555, 0).
    const Vector2 room = Vector2(window.PixelSize()) / Vector2(PreferredSize);
    Screen::SetSize(glm::round(Vector2(PreferredSize) * std::min(room.x, room.y)));
    pictureOrigin = (window.PixelSize() - Screen::Size()) / 2;
    graphics.SetWindowOrigin(pictureOrigin);
    Log::Debug("The picture is {} x {}", Screen::Width(), Screen::Height());
}

void GameWindow::Handle(const SDL_Event& event) {
    // The event is a union, so these are lambdas, run only once its type is known.
    const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId); };
    const auto fingerPoint = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    const auto buttonPoint = [&] { return MouseToScreen(event.button.x, event.button.y); };

    switch (event.type) {
        case SDL_QUIT: isClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) Input::PressKey(ToKeyCode(event.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) PressOnPicture(MouseId, buttonPoint());
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                Input::MoveTouch(MouseId, MouseToScreen(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::ReleaseTouch(MouseId, buttonPoint());
            break;
        case SDL_FINGERDOWN: PressOnPicture(fingerId(), fingerPoint()); break;
        case SDL_FINGERMOTION: Input::MoveTouch(fingerId(), fingerPoint()); break;
        case SDL_FINGERUP: Input::ReleaseTouch(fingerId(), fingerPoint()); break;
    }
}

void GameWindow::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitPicture(); break;
        // The release may go to another window, which would leave a touch held down.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::CancelTouches(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            isMinimized = true;
            Input::CancelTouches();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: isMinimized = false; break;
    }
}

Vector2 GameWindow::ToScreen(Vector2 fraction) const {
    // SDL counts y from the top, the picture from the bottom. In that window of 1920 x 1440, (0.5,
    // 0.25) becomes (960, 1080) and, less the origin, (405, 1080).
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(window.PixelSize()) - Vector2(pictureOrigin);
}

Vector2 GameWindow::MouseToScreen(int x, int y) const {
    // The half aims at the middle of the mouse's unit. Window units can be larger than pixels, so
    // the position goes through a fraction.
    return ToScreen((Vector2(x, y) + 0.5f) / Vector2(window.Size()));
}

}  // namespace platform
