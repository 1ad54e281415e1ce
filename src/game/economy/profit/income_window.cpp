/*
 * Slides a row of seconds along: 2, 4, 6 with 8 running becomes 4, 6, 8, with an average of 6.
 */
#include "game/economy/profit/income_window.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace game {

void IncomeWindow::Shift() {
    std::shift_left(completed.begin(), completed.end(), 1);
    // This needs a window of at least one second.
    completed.back() = std::exchange(running, {});
    average =
        std::accumulate(completed.begin(), completed.end(), LargeNumber()) / static_cast<double>(completed.size());
}

}  // namespace game
