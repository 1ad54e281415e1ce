#pragma once

#include <cmath>
#include <string>

#include "engine/base/time_text.h"
#include "game/game.h"

namespace game {

/// "01:35". Whole hours are left out.
inline std::string TimerText(float seconds) {
    return FormatDuration(FromSeconds(std::fmod(seconds, 3600)), "mm\\:ss");
}

}  // namespace game
