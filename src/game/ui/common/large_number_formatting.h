#pragma once

#include <string>

#include "engine/base/large_number.h"
#include "game/game.h"

namespace game {

/// The one form in which the player sees an amount: "250 ", "1.50 " with the localized word for thousand, "3.00 ab".
/// An amount below 1000 is rounded to a whole number, unless `isAccurate`.
std::string ToIdleGameFormat(const LargeNumber& value, bool isAccurate = false);

}  // namespace game
