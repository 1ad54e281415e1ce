#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// Money, gems, and the tickets that stand in for a rewarded video. The progress file stores the numbers.
NAMED_ENUM(CurrencyType, None = 0, Soft = 1, Hard = 2, Tickets = 3);

}  // namespace game
