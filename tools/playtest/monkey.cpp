/*
 * Sends random touches, swipes and short pauses to the game until the given simulated seconds are
 * over.
 */
#include "playtest/players.h"
#include "playtest/playtest.h"

namespace playtest {

using namespace engine;

void Monkey(Playtest& play, double seconds) {
    constexpr int PausePercent = 2;
    constexpr int DragPercent = 30;

    RandomStream& dice = play.Dice();
    const double end = play.Elapsed() + seconds;
    const auto anywhere = [&] { return Vector2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)}; };
    // Cut to the time that is left. Past the end it turns negative, which Run takes as no frames.
    const auto upTo = [&](float longest) { return std::min<double>(dice.Range(0.0f, longest), end - play.Elapsed()); };

    // Touches and swipes throw while the app is paused.
    play.Resume();
    while (play.Elapsed() < end) {
        // 0 and 1 pause, 2 to 31 swipe, and the rest touch.
        const int roll = dice.Range(0, 100);
        const Vector2 from = anywhere();
        if (roll < PausePercent) {
            play.Pause();
            play.Run(upTo(2));
            play.Resume();
        } else if (roll < PausePercent + DragPercent) {
            const Vector2 to = anywhere();
            play.Swipe(from, to, upTo(0.5f));
        } else {
            play.Touch(from);
        }
        play.Run(upTo(0.15f));
    }
}

}  // namespace playtest
