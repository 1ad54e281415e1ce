#pragma once

// Simulated players. Each plays for some simulated seconds through the Playtest's hands alone.
namespace playtest {

class Playtest;

/// Random touches, drags, pauses and resumes. It leaves the app in the foreground.
void Monkey(Playtest& play, double seconds);

/// Plays as a sensible player would, from whatever state the game is in, and logs the milestones that it reaches.
/// Fails when a screen, a dialogue or a tutorial cannot be got past.
void Autoplay(Playtest& play, double seconds);

}  // namespace playtest
