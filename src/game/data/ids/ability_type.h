#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// The helpers that act on a cooldown. The progress file stores the numbers.
NAMED_ENUM(AbilityType, None = 0, BigMob = 10, Tentacle = 20, MeteorRain = 30, Tornado = 40, HoleWidening = 50);

}  // namespace game
