#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/fwd.h"

namespace playtest {

class Playtest;

/// Touches at a human pace until a given time. What cannot be done is answered with false, since the game may put a
/// dialogue or a screen in the way at any moment.
class Hands {
public:
    /// The seconds after a press in which a screen or a panel comes to rest.
    static constexpr double Settling = 0.5;
    /// The seconds between two presses of one button.
    static constexpr double Drumming = 0.15;

    explicit Hands(Playtest& play) : play(play) {}

    void StopAt(double elapsed) { end = elapsed; }
    bool IsTimeUp() const;
    void Rest(double seconds);
    /// Scrolls the object into view if it is in a list, touches it, and rests.
    bool Press(const engine::GameObject* object, double rest = Settling);
    /// In pixels from the bottom left. It does not start on the UI, which would take it for a press.
    bool Swipe(engine::Vector2 from, engine::Vector2 to, double seconds);

private:
    /// False when there is no list to drag, or no need to.
    bool ScrollTowards(const engine::GameObject& object);

    Playtest& play;
    double end = 0;
};

/// The first active object of that name below `root`, or null.
const engine::GameObject* FindActive(const engine::GameObject& root, std::string_view name);

}  // namespace playtest
