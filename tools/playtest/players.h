#pragma once

// Simulated players. Each plays for some simulated seconds through the Playtest's hands alone.
namespace playtest {

class Playtest;

/// Does at random all that a player and a device can do to the game, and fails when the game breaks one of the
/// Watchdog's rules. It leaves the app in the foreground and online, and the clock right.
void Monkey(Playtest& play, double seconds);

/// Plays as a sensible player would, from whatever state the game is in, and logs the milestones that it reaches.
/// Fails when a screen, a dialogue or a tutorial cannot be got past.
void Autoplay(Playtest& play, double seconds);

}  // namespace playtest
