#pragma once

#include <span>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace engine {

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// Escape is also the device's back key.
NAMED_ENUM(KeyCode, None, Escape, Space, Return, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X,
           Y, Z, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Comma, Period);

/// A finger on the screen, in pixels from the bottom left.
struct Touch {
    /// The same from the frame in which the touch begins to the one in which it ends.
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    /// How far it has moved since the last frame.
    Vector2 Delta;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// The touches and keys of this frame. The platform reports them at any time between frames. A touch has one phase
/// a frame and none is lost: a press and a release that arrive together are seen in two frames running.
class Input : public Current<Input> {
public:
    /// In the order in which they began.
    static std::span<const Touch> Touches() { return Instance().touches; }
    /// True in the one frame in which the key went down.
    static bool GetKeyDown(KeyCode key);

    /// While this is off, a finger that comes down beside another is ignored until it lifts. It starts on.
    static void SetMultiTouchEnabled(bool isEnabled) { Instance().isMultiTouchEnabled = isEnabled; }

    static void PressTouch(int id, Vector2 position) { Report({id, TouchPhase::Began, position}); }
    static void MoveTouch(int id, Vector2 position) { Report({id, TouchPhase::Moved, position}); }
    static void ReleaseTouch(int id, Vector2 position) { Report({id, TouchPhase::Ended, position}); }
    /// Takes every finger off the screen without a click, as when the app loses the focus.
    static void CancelTouches();
    static void PressKey(KeyCode key) { Instance().reportedKeys.push_back(key); }

    void BeginFrame();

private:
    static void Report(const Touch& event) { Instance().reported.push_back(event); }
    /// False when the event has to wait for the next frame.
    bool Apply(const Touch& event);

    std::vector<Touch> touches;
    std::vector<Touch> reported;
    std::vector<KeyCode> keys;
    std::vector<KeyCode> reportedKeys;
    bool isMultiTouchEnabled = true;
};

}  // namespace engine
