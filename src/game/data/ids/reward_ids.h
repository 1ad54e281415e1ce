#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// The grades of chest. The progress file stores the numbers.
NAMED_ENUM(RewardChestType, None = 0, Wood = 1, Silver = 5, Gold = 10);

/// What one card of a chest holds.
NAMED_ENUM(RewardType, None = 0, Currency = 1, Equipment = 2);

}  // namespace game
