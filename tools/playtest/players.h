#pragma once

// Simulated players. Each plays for some simulated seconds through the Playtest's hands alone.
namespace playtest {

class Playtest;

/// Random touches, drags, pauses and resumes. It leaves the app in the foreground.
void Monkey(Playtest& play, double seconds);

}  // namespace playtest
