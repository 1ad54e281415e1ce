#pragma once

#include "engine/base/large_number.h"
#include "game/game.h"

namespace game {

/// Makes a tidy reward of an amount that was worked out from the income. Halves go to the even multiple.
inline LargeNumber RoundToMultiple(const LargeNumber& value, const LargeNumber& modulus) {
    return (value / modulus).Round() * modulus;
}

}  // namespace game
