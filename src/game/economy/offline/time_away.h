#pragma once

#include <algorithm>

#include "engine/base/time_text.h"
#include "game/game.h"

namespace game {

/// The seconds since the player left. A clock that has been set back makes that none.
inline double SecondsAway(DateTime leftAtUtc) {
    return std::max(ToSeconds(Time::UtcNow() - leftAtUtc), 0.0);
}

}  // namespace game
