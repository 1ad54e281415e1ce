#pragma once

#include <algorithm>

#include "game/economy/rounding.h"

namespace game {

/// The cash that an offer promises for so much income: a round sum, and never less than `minReward`.
inline LargeNumber OfferReward(const LargeNumber& income, const LargeNumber& minReward) {
    constexpr double RoundModulus = 5;
    return std::max(RoundToMultiple(income, RoundModulus), minReward);
}

}  // namespace game
