#pragma once

/// The clips of a mob, in the order in which its template lists them.
namespace game::MobClip {

enum Index { Idle, Running, Floating, StartRunning, StopRunning };

}  // namespace game::MobClip
