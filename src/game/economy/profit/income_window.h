#pragma once

#include <vector>

#include "engine/base/large_number.h"
#include "game/game.h"

namespace game {

/// The income of each of the last few seconds, and of the one that is running.
class IncomeWindow {
public:
    IncomeWindow() = default;
    /// As if each of those seconds had brought `average`.
    IncomeWindow(int secondsCount, LargeNumber average) : completed(secondsCount, average), average(average) {}

    void Add(LargeNumber income) { running += income; }
    /// Completes the running second and forgets the oldest.
    void Shift();

    /// These two go by completed seconds only.
    LargeNumber Newest() const { return completed.back(); }
    LargeNumber Average() const { return average; }

private:
    /// Oldest first.
    std::vector<LargeNumber> completed;
    LargeNumber running;
    LargeNumber average;
};

}  // namespace game
