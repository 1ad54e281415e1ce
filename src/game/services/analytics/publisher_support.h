#pragma once

#include <string>

#include "engine/base/time_text.h"
#include "game/game.h"

namespace game {

/// What the publisher pays for an ad placement in one country.
struct ConfRevenueItem {
    std::string country;
    std::string placement;
    float revenue = 0;
};

/// The publisher's time stamp: the seconds from the year 1 to now, on the local clock.
inline double LocalTimeStamp() {
    return ToSeconds(Time::LocalNow() - MinDateTime);
}

}  // namespace game
