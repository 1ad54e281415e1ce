#pragma once

#include <algorithm>

#include "engine/base/large_number.h"
#include "game/game.h"

namespace game {

/// The cash that an offer promises for so much income: a round sum, and never less than `minReward`.
inline LargeNumber OfferReward(const LargeNumber& income, const LargeNumber& minReward) {
    constexpr double RoundModulus = 5;
    return std::max((income / RoundModulus).Round() * RoundModulus, minReward);
}

}  // namespace game
